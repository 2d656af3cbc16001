// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Vaxtorin Team
// Everything the game remembers: the board, the count, the level and the generator's marks.
#pragma once

#include <cstdint>
#include <optional>

#include "game/board.h"

namespace vaxtorin {

// One instance lives as long as the program.
struct GameState {
  Board board;
  MoveCount moveCount = 0;
  std::int32_t levelIndex = 0;  // the level as the files know it: FileLevelIndex(level), or kNoLevel (base/levels.h)
  std::optional<GeneratorMarks> generatorMarks;  // absent until the first new game
};

}  // namespace vaxtorin
