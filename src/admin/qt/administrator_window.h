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

  // AdministratorWindow. A hidden window keeps the marks and shows them when it is shown, so that it
  // tells screen readers of nothing while no one can see it.
  void ShowGeneratorMarks(const GeneratorMarks& marks) override;
  // Where the window system places a new window the first time; where the player left it afterwards.
  void ShowInFront() override;

 signals:
  // The player closed the window.
  void Closed();

 protected:
  void hideEvent(QHideEvent* event) override;
  void closeEvent(QCloseEvent* event) override;

 private:
  void ShowMarks();

  std::array<QLabel*, kCellCount> labels_{};
  std::optional<GeneratorMarks> marks_;  // none before the first new game
  std::optional<QPoint> lastPosition_;
};

}  // namespace vaxtorin
