// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Vaxtorin Team
// The administrator window.
#include "admin/qt/administrator_window.h"

#include <QCloseEvent>
#include <QHideEvent>
#include <QLabel>

#include "ui/accessible_roles.h"
#include "ui/conversions.h"
#include "ui/window_look.h"
#include "admin/control_labels.h"

namespace vaxtorin {

// Lays out one label per cell in a fixed-size dialog and rewrites their texts from the last
// generator marks received. Marks that arrive while the window is hidden are only stored, and
// ShowInFront writes them into the labels before it shows the window. Hiding records the position
// for the next ShowInFront to restore.
QtAdministratorWindow::QtAdministratorWindow()
    : QWidget(nullptr, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint) {
  setObjectName(QStringLiteral("ControlWindow"));
  SetCaption(this, QStringLiteral("Control Window for Administrator"));
  setFont(GameFont());
  setFixedSize(329, 122);
  ReadWholeWhenShown(this);
  for (int cell = 1; cell <= kCellCount; ++cell) {
    auto* text = new QLabel(ToQString(ControlLabelText(cell, std::nullopt)), this);
    text->setObjectName(QStringLiteral("Label%1").arg(cell));
    // Cells count from 1 along each row, hence the cell - 1. With five columns, cell 7 is column
    // 1, row 1, at (72, 32).
    text->move(8 + 64 * ((cell - 1) % kBoardWidth), 8 + 24 * ((cell - 1) / kBoardWidth));
    labels_[static_cast<std::size_t>(cell - 1)] = text;  // fitted to its text when shown
  }
}

void QtAdministratorWindow::ShowGeneratorMarks(const GeneratorMarks& marks) {
  marks_ = marks;
  if (isVisible()) ShowMarks();
}

void QtAdministratorWindow::ShowMarks() {
  for (int cell = 1; cell <= kCellCount; ++cell) {
    QLabel* text = labels_[static_cast<std::size_t>(cell - 1)];
    text->setText(ToQString(ControlLabelText(cell, marks_)));
    text->adjustSize();  // measuring text loads fonts: done when the window is shown, not at start-up
  }
}

void QtAdministratorWindow::ShowInFront() {
  ShowMarks();
  // Only a hidden window is moved: one on screen may have been dragged since the position was
  // recorded.
  if (lastPosition_ && !isVisible()) move(*lastPosition_);
  show();
  raise();
  activateWindow();
}

void QtAdministratorWindow::hideEvent(QHideEvent* event) {
  lastPosition_ = pos();
  QWidget::hideEvent(event);
}

void QtAdministratorWindow::closeEvent(QCloseEvent* event) {
  QWidget::closeEvent(event);
  // The base class handles the event first, so a refused close emits nothing.
  if (event->isAccepted()) emit Closed();
}

}  // namespace vaxtorin
