// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Vaxtorin Team
// Board files: the save path rule and how each key is read.
#include "boards/board_file.h"

#include "fakes.h"
#include "files/counting_text.h"
#include "files/file_fixture.h"
#include "game/game_state.h"

namespace vaxtorin {
namespace {

using namespace vaxtorin::testing;

// Covers how a save name gets its extension and how a board travels to and from its keys. Reading
// goes from scrambled text through IniFile into a GameState, with a default for each missing key;
// writing goes the other way and reaches the disk at Flush. Cells are stored one key each,
// followed by the move count and the level.
TEST(BoardSavePath, AppendsTheExtensionUnlessItStandsAnywhereInTheName) {
  const std::pair<const char*, const char*> cases[] = {
      {"game", "game.vxt"},           {"game.vxt", "game.vxt"},         {"GAME.VXT", "GAME.VXT.vxt"},
      {"a.vxtx", "a.vxtx"},           {"old.vxt.bak", "old.vxt.bak"},   {"/home/p/boards.vxt/b1", "/home/p/boards.vxt/b1"},
      {"/home/p/b.VXT", "/home/p/b.VXT.vxt"}, {"", ".vxt"}};
  // The search is case-sensitive and covers the whole path: "GAME.VXT" gets a second extension,
  // while a folder named "boards.vxt" keeps the file inside it from getting one.
  for (const auto& [name, path] : cases) EXPECT_EQ(BoardSavePath(name), path) << name;
}

class BoardFileTest : public StorageTest {
 protected:
  // Writes the plain text as a board file and reads it into a state whose marks are already set,
  // so each use also checks that reading leaves the marks alone.
  GameState Read(const std::string& plain) {
    WritePlain(Path("b.vxt"), plain);
    IniFile file(Path("b.vxt"));
    GameState state;
    GeneratorMarks marks{};
    marks[4] = marks[20] = true;
    state.generatorMarks = marks;
    ReadBoardFile(file, state);
    EXPECT_EQ(state.generatorMarks, std::optional(marks));  // a board file leaves them as they were
    return state;
  }
};

TEST_F(BoardFileTest, MissingKeysReadAsAllLitNoMovesAndNoLevel) {
  const GameState state = Read("[Vaxtorin]\r\n");
  // A missing cell key reads as lit, not off, so a file without cells gives a full board.
  for (int cell = 1; cell <= kCellCount; ++cell) EXPECT_TRUE(state.board[cell]) << cell;
  EXPECT_EQ(state.moveCount, 0);
  EXPECT_EQ(state.levelIndex, kNoLevel);
}

TEST_F(BoardFileTest, EachCellValueIsReadByTheIntegerRule) {
  // Only a value that reads as the integer 0 is off, and "$0" is a hexadecimal zero. Text that is
  // no number, or no text, falls back to lit.
  for (const auto& [line, lit] : {std::pair{"Block7=0", false}, {"Block7=2", true}, {"Block7=abc", true},
                                  {"Block7=", true}, {"Other=0", true}, {"Block7=$0", false}}) {
    EXPECT_EQ(Read(std::string("[Vaxtorin]\r\n") + line + "\r\n").board[7], lit) << line;
  }
  // Neither number is checked against a range: a negative count and a level of 42 come through as
  // they stand.
  const GameState odd = Read("[Vaxtorin]\r\nte=-5\r\nGameMode=42\r\n");
  EXPECT_EQ(odd.moveCount, -5);
  EXPECT_EQ(odd.levelIndex, 42);
}

TEST_F(BoardFileTest, WritesTheTwentySevenKeysInOrder) {
  GameState state;
  // Lights cells 1 and 25, the two ends of the numbering, so a shift by one cell would show.
  state.board = BoardFromRows({"#....", ".....", ".....", ".....", "....#"});
  state.moveCount = 12;
  state.levelIndex = 3;
  IniFile file(Path("b.vxt"));
  WriteBoardFile(file, state);
  file.Flush();
  std::string expected = "[Vaxtorin]\r\n";
  for (int cell = 1; cell <= kCellCount; ++cell) {
    expected += "Block" + std::to_string(cell) + "=" + (cell == 1 || cell == 25 ? "1" : "0") + "\r\n";
  }
  expected += "te=12\r\nGameMode=3\r\n";
  EXPECT_EQ(ReadPlain(Path("b.vxt")), expected);
}

// The board's twenty-seven keys are read in one pass, wherever they stand in a large file.
TEST(BoardFileReading, TheTwentySevenKeysAreReadInOnePass) {
  std::string plain = "[Vaxtorin]\r\nBlock1=0\r\n";
  for (int i = 0; i < 20000; ++i) plain += "Filler" + std::to_string(i) + "=0\r\n";
  // Block25 stands twice and the first, 0, is the one that counts. The other keys lie behind 20000
  // fillers, so looking up each key from the top would need many passes.
  plain += "Block25=0\r\nte=4\r\nGameMode=2\r\nBlock25=1\r\n";
  CountingText text(plain);
  IniFile file(text);
  GameState state;
  ReadBoardFile(file, state);
  EXPECT_EQ(text.passes(), 1);
  // Even one pass may not read any byte twice.
  EXPECT_LE(text.bytesRead(), plain.size());
  for (int cell = 1; cell <= kCellCount; ++cell) EXPECT_EQ(state.board[cell], cell != 1 && cell != 25) << cell;
  EXPECT_EQ(state.moveCount, 4);
  EXPECT_EQ(state.levelIndex, 2);
}

}  // namespace
}  // namespace vaxtorin
