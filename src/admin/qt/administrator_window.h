// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Vaxtorin Team
// The administrator window (ControlWindow): 25 labels that show which cells the generator pressed.
#pragma once

#include <QPoint>
#include <QWidget>
#include <array>
#include <optional>

#include "admin/administrator.h"

class QLabel;

namespace vaxtorin {

class QtAdministratorWindow : public QWidget, public AdministratorWindow {
  Q_OBJECT

 public:
  QtAdministratorWindow();

  // AdministratorWindow
  void ShowGeneratorMarks(const GeneratorMarks& marks) override;
  // Where the window system places a new window the first time; where the player left it afterwards.
  void ShowInFront() override;

 protected:
  void hideEvent(QHideEvent* event) override;

 private:
  std::array<QLabel*, kCellCount> labels_{};
  std::optional<QPoint> lastPosition_;
};

}  // namespace vaxtorin
