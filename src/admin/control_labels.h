// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Vaxtorin Team
// The administrator window's label texts: which cells the generator pressed.
#pragma once

#include <optional>
#include <string>

#include "game/board.h"

namespace vaxtorin {

// "Block7" before any new game; "Block7-○" when the generator pressed cell 7, "Block7-×" when not.
std::string ControlLabelText(int cell, const std::optional<GeneratorMarks>& marks);

}  // namespace vaxtorin
