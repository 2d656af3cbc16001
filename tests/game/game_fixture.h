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

// The best scores a clear asks for: count and level, in order.
struct RecordedBestScores final : BestScores {
  void RecordBestScore(MoveCount moveCount, std::int32_t levelIndex) override { records.emplace_back(moveCount, levelIndex); }
  std::vector<std::pair<MoveCount, std::int32_t>> records;
};

struct GameFixture {
  GameFixture() {
    timer.onTick = [this] { game.RepaintAndLookForAClear(); };
  }

  GameState state;
  FakeGameWindow window;
  FakeBoardView board;
  FakeTimer timer;
  ScriptedRandom random;
  RecordedBestScores bestScores;
  std::vector<std::pair<MoveCount, std::int32_t>>& records = bestScores.records;
  GameHandlers game{state, window, board, timer, random, window, bestScores};
};

}  // namespace vaxtorin::testing
