// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Vaxtorin Team
// A press as the player makes it: the move counted and shown, the board pressed, the toggled cells
// glowing until the repaint timer's tick repaints the board by state.
#include "game/moves.h"

#include "game/cell_colours.h"

namespace vaxtorin {

std::string MoveCountText(MoveCount count) { return std::to_string(count) + "手目"; }

void Moves::PressCell(int cell) {
  state_.moveCount = NextMoveCount(state_.moveCount);
  ShowMoveCount();
  timer_.Stop();
  timer_.SetInterval(kRepaintDelayMs);
  for (int toggled : PressGroup(cell)) view_.SetCellColour(toggled, kHighlightColour);
  state_.board = Pressed(state_.board, cell);
  for (int toggled : PressGroup(cell)) view_.SetCellLit(toggled, state_.board[toggled]);
  timer_.Start();
}

void Moves::ShowMoveCount() { view_.SetMoveText(MoveCountText(state_.moveCount)); }

void Moves::RepaintBoard() {
  for (int cell = 1; cell <= kCellCount; ++cell) {
    view_.SetCellColour(cell, state_.board[cell] ? kLitColour : kUnlitColour);
    view_.SetCellLit(cell, state_.board[cell]);
  }
}

}  // namespace vaxtorin
