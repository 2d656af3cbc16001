// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Vaxtorin Team
// A press on the board, the move count in the status bar and the repaint by state.
#pragma once

#include <string>

#include "base/one_shot_timer.h"
#include "game/board.h"
#include "game/board_view.h"
#include "game/game_state.h"

namespace vaxtorin {

inline constexpr int kRepaintDelayMs = 500;

// The status text for a count: the number in decimal followed by "手目".
std::string MoveCountText(MoveCount count);

class Moves {
 public:
  Moves(GameState& state, BoardView& view, OneShotTimer& timer) : state_(state), view_(view), timer_(timer) {}

  // Counts the move, shows it, highlights the toggled cells and restarts the repaint timer.
  void PressCell(int cell);
  void ShowMoveCount();
  // Every cell takes the lit or unlit colour of its state.
  void RepaintBoard();

 private:
  GameState& state_;
  BoardView& view_;
  OneShotTimer& timer_;
};

}  // namespace vaxtorin
