// The administrator window: 25 labels that show which cells the generator pressed.
#pragma once

#include <QWidget>
#include <array>

#include "puzzle/board.h"

class QLabel;

namespace vaxtorin {

class ControlWindow : public QWidget {
  Q_OBJECT

 public:
  ControlWindow();
  void ShowMarks(const GeneratorMarks& marks);
  QLabel* label(int cell) const { return labels_[static_cast<std::size_t>(cell - 1)]; }

 private:
  std::array<QLabel*, kCellCount> labels_{};
};

}  // namespace vaxtorin
