// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Vaxtorin Team
// Saved boards.
#include "boards/board_file.h"

#include "base/levels.h"
#include "files/file_keys.h"
#include "game/game_state.h"

namespace vaxtorin {
namespace {

// Written in this order: "Block1".."Block25" (lit), "te" and "GameMode" (the level's index in files).
constexpr NumberedKey<bool> kCell{"Block", true};
constexpr Key<std::int32_t> kMoveCount{"te", 0};
constexpr Key<std::int32_t> kLevelIndex{"GameMode", kNoLevel};

}  // namespace

void WriteBoardFile(IniFile& writer, const GameState& state) {
  for (int cell = 1; cell <= kCellCount; ++cell) Write(writer, kCell, cell, state.board[cell]);
  Write(writer, kMoveCount, state.moveCount);
  // Stored unconverted, so the state must already hold the file's index: 0 to 6 for the first
  // seven levels, 7 for none.
  Write(writer, kLevelIndex, state.levelIndex);
}

void ReadBoardFile(IniFile& reader, GameState& state) {
  std::vector<std::string> names;
  for (int cell = 1; cell <= kCellCount; ++cell) names.push_back(kCell.Name(cell));
  // With the 25 cells this makes 27 names, handed over in one call before the single reads below.
  // A key added to the file belongs in this list too.
  names.insert(names.end(), {kMoveCount.name, kLevelIndex.name});
  ReadTogether(reader, names);
  for (int cell = 1; cell <= kCellCount; ++cell) state.board[cell] = Read(reader, kCell, cell);
  state.moveCount = Read(reader, kMoveCount);
  state.levelIndex = Read(reader, kLevelIndex);
}

std::string BoardSavePath(const std::string& name) {
  // The search is case-sensitive and covers the whole path: "a" becomes "a.vxt", "a.vxt.bak"
  // stays, and "a.VXT" becomes "a.VXT.vxt".
  return name.find(".vxt") == std::string::npos ? name + ".vxt" : name;
}

}  // namespace vaxtorin
