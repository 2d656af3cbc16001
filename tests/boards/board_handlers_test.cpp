// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Vaxtorin Team
// Saving, loading and continuing boards, on real files, with a game's handlers on fakes.
#include "boards/board_handlers.h"

#include <gtest/gtest.h>

#include "files/file_fixture.h"
#include "game/game_fixture.h"
#include "game/game_state.h"

namespace vaxtorin {
namespace {

using namespace vaxtorin::testing;

// Saves and loads real files in a temporary folder while the game, the window and the dialogs are
// fakes. A test sets a dialog's answer, calls Save, LoadAfterYes or Continue, and compares the
// state, the painted board and the bytes on disk. LoadAfterYes asks before it drops a game, while
// Continue starts from the panel and asks nothing. A dialog with no answer set counts as
// cancelled.
class BoardHandlersTest : public StorageTest {
 protected:
  void SetUp() override {
    StorageTest::SetUp();
    // Built here and not as a plain member, because its paths need the folder that the base SetUp
    // prepares; the base call must come first.
    f = std::make_unique<Fixture>(dir_ + "/", Located(Path("Settings.ini")));
  }

  // The handlers come after the dialogs and the inherited game parts, because their constructor
  // takes references to these.
  struct Fixture : GameFixture {
    Fixture(const std::string& dir, FileLocation settings) : boards(state, game, window, dialogs, {dir, settings}) {}
    FakeBoardFileDialogs dialogs;
    BoardHandlers boards;
  };

  // A game in play: start panel hidden, some presses made.
  void Play() {
    f->window.level = 2;
    // The level is chosen first because starting the game reads it. Each advance lets the pending
    // tick run, so the timer is at rest when a test takes over.
    f->game.StartNewGame();
    f->timer.Advance(500);
    f->game.PressCell(7);
    f->timer.Advance(500);
  }
  // Leaves the generator marks out; it covers what a board file holds and what the player sees.
  void ExpectUnchanged(const GameState& before, const std::string& text, bool panel) {
    EXPECT_EQ(f->state.board, before.board);
    EXPECT_EQ(f->state.moveCount, before.moveCount);
    EXPECT_EQ(f->state.levelIndex, before.levelIndex);
    EXPECT_EQ(f->board.moveText, text);
    EXPECT_EQ(f->window.startPanelVisible, panel);
  }

  std::unique_ptr<Fixture> f;
};

TEST_F(BoardHandlersTest, SaveThenLoadRestoresTheGameAndLeavesTheFileScrambled) {
  Play();
  const GameState saved = f->state;
  // Given without the extension, so the file on disk shows that Save adds it.
  f->dialogs.saveAnswer = Path("game");
  f->boards.Save();
  EXPECT_EQ(f->dialogs.dialogDirs, std::vector<std::string>{dir_ + "/"});
  ASSERT_TRUE(Exists(Path("game.vxt")));
  // "[Vaxtorin]" and its line end make 12 bytes. Comparing them scrambled shows that the file is
  // not left in plain text.
  EXPECT_EQ(ReadBytes(Path("game.vxt")).substr(0, 12), Xor("[Vaxtorin]\r\n"));
  EXPECT_FALSE(f->timer.running);

  // Two more presses move the game away from the saved one; otherwise a load that did nothing
  // would pass.
  f->game.PressCell(1);
  f->game.PressCell(25);
  f->window.caption = "kept";
  f->dialogs.openAnswer = Path("game.vxt");
  f->boards.LoadAfterYes();
  EXPECT_EQ(f->window.questions.back(), kDiscardGameQuestion);
  EXPECT_EQ(f->state.board, saved.board);
  EXPECT_EQ(f->state.moveCount, saved.moveCount);
  EXPECT_EQ(f->state.levelIndex, 2);
  // The file holds no marks. They match because loading keeps those of the running game, which is
  // still the one that was saved.
  EXPECT_EQ(f->state.generatorMarks, saved.generatorMarks);
  EXPECT_EQ(f->board.moveText, "1手目");
  for (int cell = 1; cell <= kCellCount; ++cell) {
    EXPECT_EQ(f->board.colour(cell), f->state.board[cell] ? kLitColour : kUnlitColour) << cell;
  }
  EXPECT_EQ(f->window.caption, "kept");
  EXPECT_FALSE(f->window.startPanelVisible);
  // Reading must leave the file scrambled as well, not only saving.
  EXPECT_EQ(ReadBytes(Path("game.vxt")).substr(0, 12), Xor("[Vaxtorin]\r\n"));
}

TEST_F(BoardHandlersTest, ContinueHidesTheStartPanelAndANegativeCountCountsOn) {
  WriteBytes(Path("neg.vxt"), Xor("[Vaxtorin]\r\nte=-5\r\n"));
  f->dialogs.openAnswer = Path("neg.vxt");
  f->boards.Continue();
  EXPECT_TRUE(f->window.questions.empty());
  EXPECT_FALSE(f->window.startPanelVisible);
  EXPECT_EQ(f->board.moveText, "-5手目");
  EXPECT_EQ(f->state.levelIndex, kNoLevel);
  EXPECT_FALSE(f->timer.running);
  // The count goes on from the loaded value: -5 + 1 = -4.
  f->game.PressCell(13);
  EXPECT_EQ(f->board.moveText, "-4手目");
}

TEST_F(BoardHandlersTest, AnAllOffBoardLoadsWithoutACongratulation) {
  std::string plain = "[Vaxtorin]\r\n";
  for (int cell = 1; cell <= kCellCount; ++cell) plain += "Block" + std::to_string(cell) + "=0\r\n";
  WriteBytes(Path("off.vxt"), Xor(plain));
  f->dialogs.openAnswer = Path("off.vxt");
  f->boards.Continue();
  // Time enough for a pending tick to run: a win is announced for a press that clears the board,
  // not for a board that arrives cleared.
  f->timer.Advance(5000);
  EXPECT_TRUE(f->state.board.AllOff());
  EXPECT_TRUE(f->window.congratulations.empty());
  f->game.PressCell(13);
  EXPECT_FALSE(f->state.board.AllOff());
}

TEST_F(BoardHandlersTest, CancelPathsChangeNothing) {
  f->boards.Continue();  // the dialog is cancelled
  EXPECT_TRUE(f->window.startPanelVisible);
  Play();
  const GameState before = f->state;
  f->window.answerYes = false;
  f->boards.LoadAfterYes();
  // The one dialog is from the Continue above. Answering No must end the load before a second one
  // opens.
  EXPECT_TRUE(f->dialogs.dialogDirs.size() == 1U);  // No: no dialog
  f->window.answerYes = true;
  // Now the question is answered Yes, but the dialog has no answer set, so the load stops there,
  // and so does the save.
  f->boards.LoadAfterYes();
  f->boards.Save();
  ExpectUnchanged(before, "1手目", false);
  // Nothing at all was written, neither a board nor the settings file.
  EXPECT_TRUE(std::filesystem::is_empty(dir_));
}

TEST_F(BoardHandlersTest, AMissingNameReadsAllLitAndCreatesNothing) {
  f->dialogs.openAnswer = Path("nothing-here.vxt");
  f->boards.Continue();
  for (int cell = 1; cell <= kCellCount; ++cell) EXPECT_TRUE(f->state.board[cell]) << cell;
  EXPECT_EQ(f->board.moveText, "0手目");
  EXPECT_EQ(f->state.levelIndex, kNoLevel);
  // Opening a name that does not exist gives the defaults and must not leave an empty file behind.
  EXPECT_FALSE(Exists(Path("nothing-here.vxt")));
}

TEST_F(BoardHandlersTest, AFileThatIsNoBoardIsGivenBackByteForByte) {
  std::string garbage;
  // 131 is odd, so the bytes run through all 256 values before they repeat: 0, 131, 6 and so on,
  // with zero bytes and line ends among them. A reader that treats the file as text and writes it
  // back would change it.
  for (int i = 0; i < 200000; ++i) garbage += static_cast<char>((i * 131) % 256);
  WriteBytes(Path("picture.png"), garbage);
  f->dialogs.openAnswer = Path("picture.png");
  f->boards.Continue();
  EXPECT_EQ(ReadBytes(Path("picture.png")), garbage);
  EXPECT_EQ(f->state.levelIndex, kNoLevel);
}

TEST_F(BoardHandlersTest, SavingIntoABoardFileKeepsItsOtherKeysAndSections) {
  WriteBytes(Path("mine.vxt"), Xor("[Notes]\r\nby=me\r\n[Vaxtorin]\r\nte=99\r\nExtra=1\r\n"));
  Play();
  f->dialogs.saveAnswer = Path("mine.vxt");
  f->boards.Save();
  // The same XOR scrambles and restores, so applying it to the file's bytes gives the plain text.
  const std::string plain = Xor(ReadBytes(Path("mine.vxt")));
  // A key already there is replaced where it stands, so te=99 becomes te=1 ahead of Extra. Keys
  // that are new go to the end of their section, Block1 first.
  EXPECT_TRUE(plain.starts_with("[Notes]\r\nby=me\r\n[Vaxtorin]\r\nte=1\r\nExtra=1\r\nBlock1=")) << plain;
  EXPECT_NE(plain.find("GameMode=2\r\n"), std::string::npos);
}

TEST_F(BoardHandlersTest, StorageErrorsLeaveFileGameAndPanelAsTheyWere) {
  Play();
  const GameState before = f->state;
  // A file the player may not read, and one in a folder the player may not write.
  WriteBytes(Path("locked.vxt"), Xor("[Vaxtorin]\r\nte=3\r\n"));
  ::chmod(Path("locked.vxt").c_str(), 0200);
  std::filesystem::create_directory(Path("readonly"));
  ::chmod(Path("readonly").c_str(), 0555);

  struct Case {
    std::string file;
    // A pointer to the handler, so that loading, continuing and saving share one loop.
    void (BoardHandlers::*handler)();
    std::string message;
  };
  const Case cases[] = {{Path("locked.vxt"), &BoardHandlers::LoadAfterYes, "ファイル " + Path("locked.vxt") + " は開けません"},
                        {Path("locked.vxt"), &BoardHandlers::Continue, "ファイル " + Path("locked.vxt") + " は開けません"},
                        {Path("readonly/b.vxt"), &BoardHandlers::Save, Path("readonly/b.vxt") + " に書き込めません"}};
  for (const Case& c : cases) {
    const std::string original = Exists(c.file) ? ReadBytes(c.file) : "(none)";
    // Both answers are set because each handler opens only one of the two dialogs.
    f->dialogs.openAnswer = f->dialogs.saveAnswer = c.file;
    // The child runs the handler, then looks at the game it left (the parent never sees the
    // child's game), then reports the handler's error.
    EXPECT_EQ(ErrorWithoutRootRights([&] {
                // Stays "(none)" when the handler raises nothing, which then fails the comparison
                // with the expected message.
                std::string error = "(none)";
                try {
                  (f->boards.*c.handler)();
                } catch (const StorageError& raised) {
                  error = raised.what();
                }
                // The game in the child starts as Play left it: one move, the panel hidden. A load
                // that fails halfway would show here as a changed board, count, level, text or
                // panel.
                if (!(f->state.board == before.board) || f->state.moveCount != before.moveCount ||
                    f->state.levelIndex != before.levelIndex || f->board.moveText != "1手目" ||
                    f->window.startPanelVisible) {
                  error += " and the game changed";
                }
                // Raised even after a clean check, since the error's text is what carries the
                // result back to the parent.
                throw StorageError(error);
              }),
              c.message);
    // "(none)" on both sides for readonly/b.vxt means the failed save left no file behind.
    EXPECT_EQ(Exists(c.file) ? ReadBytes(c.file) : "(none)", original) << c.file;
  }
}

TEST_F(BoardHandlersTest, ABoardLoadsFromAFolderThePlayerMayNotWrite) {
  std::filesystem::create_directory(Path("readonly"));
  WriteBytes(Path("readonly/b.vxt"), Xor("[Vaxtorin]\r\nte=4\r\n"));
  ::chmod(Path("readonly/b.vxt").c_str(), 0444);
  ::chmod(Path("readonly").c_str(), 0555);
  f->dialogs.openAnswer = Path("readonly/b.vxt");
  EXPECT_EQ(ErrorWithoutRootRights([&] {
              f->boards.Continue();
              // The checks sit inside the child because the loaded state ends with it. An empty
              // result means that nothing was raised.
              if (f->state.moveCount != 4 || f->window.startPanelVisible) throw StorageError("not loaded");
            }),
            "");
  // Loading left no second file, temporary or otherwise, beside the board.
  EXPECT_EQ(FolderNames(Path("readonly")), std::vector<std::string>{"b.vxt"});
}

}  // namespace
}  // namespace vaxtorin
