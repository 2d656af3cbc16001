// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Vaxtorin Team
// The repaint timer's tick.
#include "game/clear_detection.h"
#include "game/game_state.h"

namespace vaxtorin {

void RepaintAndDetectClear(const GameState& state, Moves& moves, OneShotTimer& timer, ClearView& view,
               const std::function<void()>& recordBestScore) {
  moves.RepaintBoard();
  const bool cleared = !view.StartPanelVisible() && state.board.AllOff();
  if (cleared) {
    // Stopped before anything modal: a box keeps the events flowing.
    timer.Stop();
    view.ShowCongratulation(kCongratulation);
    recordBestScore();
    view.SetStartPanelVisible(true);
  }
  timer.Stop();
}

}  // namespace vaxtorin
