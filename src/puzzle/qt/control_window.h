// The administrator window: 25 labels that show which cells the generator pressed.
#pragma once

#include <QWidget>
#include <array>

#include "puzzle/generator.h"

class QLabel;

namespace vaxtorin {

class ControlWindow : public QWidget, public GeneratorMarksView {
  Q_OBJECT

 public:
  ControlWindow();

  // GeneratorMarksView
  void ShowGeneratorMarks(const GeneratorMarks& marks) override;

 private:
  std::array<QLabel*, kCellCount> labels_{};
};

}  // namespace vaxtorin
