// Saved boards.
#include "storage/board_file.h"

#include "storage/access_bracket.h"

namespace vaxtorin {
namespace {

std::string BlockKey(int cell) { return "Block" + std::to_string(cell); }

}  // namespace

void WriteBoardFile(IniFile& writer, const GameState& state) {
  // Cells count from 1, so the keys start at "Block1"; ReadBoardFile must use the same keys and
  // range.
  for (int cell = 1; cell <= kCellCount; ++cell) writer.WriteBool(kSection, BlockKey(cell), state.board[cell]);
  writer.WriteInteger(kSection, "te", state.moveCount);
  writer.WriteInteger(kSection, "GameMode", state.levelIndex);
}

// A missing key takes the last argument of its read: true for a cell, 0 for the count, kNoLevel
// for the level.
void ReadBoardFile(IniFile& reader, GameState& state) {
  for (int cell = 1; cell <= kCellCount; ++cell) state.board[cell] = reader.ReadBool(kSection, BlockKey(cell), true);
  state.moveCount = reader.ReadInteger(kSection, "te", 0);
  state.levelIndex = reader.ReadInteger(kSection, "GameMode", kNoLevel);
}

// "board1" becomes "board1.vxt", while "board1.vxt" comes back unchanged.
std::string BoardSavePath(const std::string& name) {
  return name.find(".vxt") == std::string::npos ? name + ".vxt" : name;
}

}  // namespace vaxtorin
