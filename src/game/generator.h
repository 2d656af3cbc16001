// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Vaxtorin Team
// The new-game generator: distinct random presses on an all-off board.
#pragma once

#include <string>

#include "game/moves.h"
#include "game/game_state.h"

namespace vaxtorin {

// A uniform random source; the window side reseeds it from the clock.
class RandomSource {
 public:
  virtual ~RandomSource() = default;
  virtual void ReseedFromClock() = 0;
  // A uniform integer from 0 to bound - 1.
  virtual int Draw(int bound) = 0;
};

// What a new game changes on the main window.
class NewGameView {
 public:
  virtual ~NewGameView() = default;
  virtual void SetCaption(const std::string& caption) = 0;
  virtual void HideStartPanel() = 0;
};

// The administrator window: which cells the generator pressed.
class GeneratorMarksView {
 public:
  virtual ~GeneratorMarksView() = default;
  virtual void ShowGeneratorMarks(const GeneratorMarks& marks) = 0;
};

inline constexpr const char* kMainCaption = "Vaxtorin";

// Presses for the level 0..kLevelCount - 1 ("Level 1".."Level 7"): 3, 5, ... 15.
constexpr int PressesForLevel(int level) { return 2 * level + 3; }

// Makes a new game at `level` (the selected index of the level list), which the game state keeps as
// its index in the files. A level outside 0..kLevelCount - 1 (no item selected) makes no game and
// changes nothing.
void GenerateNewGame(GameState& state, Moves& moves, RandomSource& random, NewGameView& view, GeneratorMarksView& marksView,
                     int level);

}  // namespace vaxtorin
