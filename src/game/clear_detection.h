// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Vaxtorin Team
// The repaint timer's tick: repaint by state and recognise a cleared board.
#pragma once

#include <functional>
#include <string>

#include "base/spoken_text.h"
#include "game/moves.h"
#include "game/game_state.h"

namespace vaxtorin {

inline constexpr const char* kCongratulation = QT_TRANSLATE_NOOP("Vaxtorin", "お見事！クリアーです");

// What the tick needs from the main window.
class ClearView {
 public:
  virtual ~ClearView() = default;
  // The start panel covers the board: visible means no game is in progress.
  virtual bool StartPanelVisible() const = 0;
  virtual void SetStartPanelVisible(bool visible) = 0;
  // The application's own message box, blocking every window until it is closed.
  virtual void ShowCongratulation(const std::string& text) = 0;
};

// The repaint timer's tick. On a clear: stop the timer, congratulate, record the best score, show the start
// panel. Every path ends with the timer stopped; an error of `recordBestScore` reaches the caller
// and leaves the start panel hidden.
void RepaintAndDetectClear(const GameState& state, Moves& moves, OneShotTimer& timer, ClearView& view,
               const std::function<void()>& recordBestScore);

}  // namespace vaxtorin
