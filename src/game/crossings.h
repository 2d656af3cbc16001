// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Vaxtorin Team
// Where other rooms meet the game: one narrow interface each, declared here, below them. The ranking
// answers the first (it keeps the best scores a clear asks for), and the game answers the second,
// which saved boards use.
#pragma once

#include <cstdint>

#include "game/board.h"

namespace vaxtorin {

// The best scores, as a clear records them: the count and the level's index in the files.
class BestScores {
 public:
  virtual ~BestScores() = default;
  virtual void RecordBestScore(MoveCount moveCount, std::int32_t levelIndex) = 0;
};

// The game in play, as saved boards reach it.
class LoadedBoards {
 public:
  virtual ~LoadedBoards() = default;
  // A board file has become the game: shows its count and cells, the cursor hidden.
  virtual void ShowLoadedBoard() = 0;
};

}  // namespace vaxtorin
