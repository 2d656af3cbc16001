// The administrator window: 25 labels that show which cells the generator pressed.
#pragma once

#include <QWidget>
#include <array>

#include "puzzle/administrator.h"

class QLabel;

namespace vaxtorin {

class ControlWindow : public QWidget, public AdministratorWindow {
  Q_OBJECT

 public:
  ControlWindow();

  // AdministratorWindow
  void ShowGeneratorMarks(const GeneratorMarks& marks) override;
  void ShowInFront() override;

 private:
  std::array<QLabel*, kCellCount> labels_{};
};

}  // namespace vaxtorin
