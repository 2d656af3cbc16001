// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Vaxtorin Team
// A game's handlers on recording fakes, with the repaint timer's tick driven by the fake clock.
#pragma once

#include <cstdint>
#include <utility>
#include <vector>

#include "fakes.h"
#include "game/game_handlers.h"
#include "game/game_state.h"

namespace vaxtorin::testing {

struct GameFixture {
  GameFixture() {
    timer.onTick = [this] { game.Tim1Timer(); };
  }

  GameState state;
  FakeGameWindow window;
  FakeBoardView board;
  FakeTimer timer;
  ScriptedRandom random;
  // The best scores asked for after each clear: count and level.
  std::vector<std::pair<MoveCount, std::int32_t>> records;
  GameHandlers game{state,  window, board, timer, random, window,
                    [this](MoveCount count, std::int32_t level) { records.emplace_back(count, level); }};
};

}  // namespace vaxtorin::testing
