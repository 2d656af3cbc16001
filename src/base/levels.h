// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Vaxtorin Team
// The difficulty levels, which the game, the ranking and the settings file all count.
#pragma once

#include <cstdint>

namespace vaxtorin {

// "Level 1" to "Level 7" have the indexes 0 to kLevelCount - 1; a board without a level (a board
// file that names none) has the index kNoLevel, one past them.
inline constexpr int kLevelCount = 7;
inline constexpr std::int32_t kNoLevel = kLevelCount;

}  // namespace vaxtorin
