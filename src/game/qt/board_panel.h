// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Vaxtorin Team
// The board's window: the 25 cells over the status bar (sbTe) that counts the moves, the whole client
// area of the main window, which lays the start panel over it between games.
#pragma once

#include <functional>

#include <QWidget>
#include <array>

#include "game/board.h"
#include "game/board_view.h"

class QLabel;
class QMenu;

namespace vaxtorin {

class CellPanel;

class BoardPanel : public QWidget, public BoardView {
  Q_OBJECT

 public:
  // The menu `popupMenu` gives opens on a right click on a cell (it may make the menu then).
  BoardPanel(const std::function<QMenu*()>& popupMenu, QWidget* parent);

  // BoardView
  void SetCellColour(int cell, Rgb colour) override;
  void SetMoveText(const std::string& text) override;
  void SetCellLit(int cell, bool lit) override;
  void ShowCursor(std::optional<int> cell) override;
  bool ScreenReaderFollows() const override;

  // The move count as the status bar shows it.
  QString MoveText() const;
  // Whether the start panel covers the board (screen readers then find no board).
  void SetCovered(bool covered);
  // Where the move count stands in the status bar.
  void SetMoveTextAlignment(Qt::Alignment horizontal);
  // The cell the keyboard's cursor stands on, or the centre cell while there is none: where the
  // cells' menu opens from the keyboard.
  QPoint CursorPoint() const;
  // The main window has the focus again: a screen reader hears where the cursor is.
  void ReportCursorFocus();

 signals:
  // Panel1Click .. Panel25Click.
  void PanelClick(int cell);

 private:
  std::array<CellPanel*, kCellCount> cells_{};
  QLabel* movePanel_ = nullptr;
};

}  // namespace vaxtorin
