// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Vaxtorin Team
// The difficulty levels, which the game and the ranking count, and the index each has in the files.
#pragma once

#include <cstdint>

namespace vaxtorin {

// "Level 1" to "Level kLevelCount": the level list's items, 0 to kLevelCount - 1. Adding a level is
// this one number in the code (and its generator rule holds for it: generator.h); the texts that name
// the levels (the help, the manual pages, the README, the AppStream text) follow it, and
// tests/house/level_texts.cmake names those that do not.
inline constexpr int kLevelCount = 7;

// In the files (a board's "GameMode", the best scores' "LevelN" and "NameN"), a board without a level
// has the index 7, whatever the number of levels: files written by any version read the same.
inline constexpr std::int32_t kNoLevel = 7;

// A level's index in the files: the first seven keep their own (0 to 6), and levels past the seventh
// take the indexes after kNoLevel (the eighth is 8), so that no level's record is the no-level one.
constexpr std::int32_t FileLevelIndex(int level) { return level < kNoLevel ? level : level + 1; }

// The best scores' indexes: every level's and the no-level one (0 to kLevelCount).
inline constexpr int kBestScoreIndexes = kLevelCount + 1;

}  // namespace vaxtorin
