// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Vaxtorin Team
// The board's window.
#include "game/qt/board_panel.h"

#include <QAccessible>
#include <QApplication>
#include <QLabel>
#include <QStatusBar>
#include <algorithm>

#include "game/cell_colours.h"
#include "game/qt/cell_panel.h"
#include "ui/conversions.h"

namespace vaxtorin {
namespace {

constexpr int kCellPitch = 40;
constexpr int kCellSize = 41;
// The move count keeps this far from the status bar's ends.
constexpr int kMoveTextMargin = 4;

}  // namespace

BoardPanel::BoardPanel(const std::function<QMenu*()>& popupMenu, QWidget* parent) : QWidget(parent) {
  setObjectName(QStringLiteral("Board"));
  // The status bar is made first, so that the bottom row of cells, made next, covers its top pixel row.
  auto* sbTe = new QStatusBar(this);
  sbTe->setObjectName(QStringLiteral("sbTe"));
  sbTe->setSizeGripEnabled(false);
  sbTe->setGeometry(0, 200, 201, 19);
  movePanel_ = new QLabel(sbTe);
  movePanel_->setObjectName(QStringLiteral("Panel0"));
  movePanel_->setAlignment(Qt::AlignVCenter);  // placed left, centre or right by the options as the window is made
  movePanel_->setContentsMargins(kMoveTextMargin, 0, kMoveTextMargin, 0);
  sbTe->addWidget(movePanel_, 1);

  for (int cell = 1; cell <= kCellCount; ++cell) {
    auto* panel = new CellPanel(cell, popupMenu, this);
    panel->setObjectName(QStringLiteral("Panel%1").arg(cell));
    const int row = (cell - 1) / kBoardWidth;
    const int column = (cell - 1) % kBoardWidth;
    panel->setGeometry(kCellPitch * column, kCellPitch * row, kCellSize, kCellSize);
    panel->SetColour(ToQColor(kUnlitColour));
    connect(panel, &CellPanel::clicked, this, &BoardPanel::PanelClick);
    cells_[static_cast<std::size_t>(cell - 1)] = panel;
  }
}

void BoardPanel::SetCellColour(int cell, Rgb colour) {
  cells_[static_cast<std::size_t>(cell - 1)]->SetColour(ToQColor(colour));
}

void BoardPanel::SetMoveText(const std::string& text) {
  movePanel_->setText(ToQString(text));
  for (CellPanel* cell : cells_) cell->SetMoveText(movePanel_->text());
  // After a press, the cell under the cursor is told again, whole: with the count and its state.
  for (CellPanel* cell : cells_) {
    if (cell->cursorShown()) cell->Reannounce();
  }
}

void BoardPanel::SetCellLit(int cell, bool lit) { cells_[static_cast<std::size_t>(cell - 1)]->SetLit(lit); }

void BoardPanel::ShowCursor(std::optional<int> cell) {
  for (CellPanel* panel : cells_) panel->SetCursor(cell == panel->cell());
  // The cursor is the focus a screen reader follows.
  if (cell && QApplication::focusWidget() == window()) cells_[static_cast<std::size_t>(*cell - 1)]->ReportFocus();
}

QString BoardPanel::MoveText() const { return movePanel_->text(); }

bool BoardPanel::ScreenReaderFollows() const { return QAccessible::isActive(); }

void BoardPanel::SetCovered(bool covered) {
  for (CellPanel* cell : cells_) cell->SetCovered(covered);
}

void BoardPanel::SetMoveTextAlignment(Qt::Alignment horizontal) {
  movePanel_->setAlignment(horizontal | Qt::AlignVCenter);
}

QPoint BoardPanel::CursorPoint() const {
  const auto shown = std::find_if(cells_.begin(), cells_.end(), [](const CellPanel* cell) { return cell->cursorShown(); });
  const CellPanel* at = shown != cells_.end() ? *shown : cells_[(kCellCount - 1) / 2];
  return at->mapToGlobal(at->rect().center());
}

void BoardPanel::ReportCursorFocus() {
  if (QApplication::focusWidget() != window()) return;  // the start panel's control has it, say
  for (CellPanel* cell : cells_) {
    if (cell->cursorShown()) cell->ReportFocus();
  }
}

}  // namespace vaxtorin
