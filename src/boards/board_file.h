// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Vaxtorin Team
// Saved boards (".vxt"): the 25 cells, the move count and the level, in the section [Vaxtorin].
#pragma once

#include <functional>
#include <string>

#include "game/board.h"
#include "files/ini_file.h"
#include "game/game_state.h"

namespace vaxtorin {

// Writes "Block1".."Block25", "te" and "GameMode", in that order.
void WriteBoardFile(IniFile& writer, const GameState& state);
// Reads them back: a missing or malformed "BlockN" is lit, "te" 0, "GameMode" kNoLevel; no range
// checks. Leaves the generator's marks alone.
void ReadBoardFile(IniFile& reader, GameState& state);
// The name the save dialog returned, with ".vxt" appended unless ".vxt" stands anywhere in it.
std::string BoardSavePath(const std::string& name);
// The board the open dialogs open for a name: the name itself where `exists` holds of it, else the
// name as the save dialog would have written it, where that one exists; else the name (which the
// dialog refuses as missing).
std::string BoardOpenPath(const std::string& name, const std::function<bool(const std::string&)>& exists);

}  // namespace vaxtorin
