// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Vaxtorin Team
// The cells' colours: lit, unlit, and just toggled.
#pragma once

#include "base/colour.h"

namespace vaxtorin {

inline constexpr Rgb kLitColour = FromWindowsColour(0xD0FFFF);        // pale yellow
inline constexpr Rgb kUnlitColour = FromWindowsColour(0xFFD0D0);      // pale blue
inline constexpr Rgb kHighlightColour = FromWindowsColour(0xD0D0FF);  // pale red: just toggled

}  // namespace vaxtorin
