// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Vaxtorin Team
// Saved boards.
#include "boards/board_file.h"

#include "files/file_keys.h"
#include "game/game_state.h"

namespace vaxtorin {

void WriteBoardFile(IniFile& writer, const GameState& state) {
  for (int cell = 1; cell <= kCellCount; ++cell) Write(writer, keys::kCell, cell, state.board[cell]);
  Write(writer, keys::kMoveCount, state.moveCount);
  Write(writer, keys::kLevelIndex, state.levelIndex);
}

void ReadBoardFile(IniFile& reader, GameState& state) {
  for (int cell = 1; cell <= kCellCount; ++cell) state.board[cell] = Read(reader, keys::kCell, cell);
  state.moveCount = Read(reader, keys::kMoveCount);
  state.levelIndex = Read(reader, keys::kLevelIndex);
}

std::string BoardSavePath(const std::string& name) {
  return name.find(".vxt") == std::string::npos ? name + ".vxt" : name;
}

}  // namespace vaxtorin
