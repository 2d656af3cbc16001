// Saving, loading and continuing boards through the main window's handlers, on real files.
#include <gtest/gtest.h>

#include "app/main_form.h"
#include "fakes.h"
#include "storage/storage_fixture.h"

namespace vaxtorin {
namespace {

using namespace vaxtorin::testing;

// Runs MainForm's handlers against fake views and real files in the test's folder. `window` fills
// three of the form's parts, so one fake records dialogs, questions, captions and the start panel
// together. The form works on the fixture's `state`, which the tests read directly to see what a
// handler did.
class BoardHandlersTest : public StorageTest {
 protected:
  void SetUp() override {
    StorageTest::SetUp();
    form = std::make_unique<MainForm>(
        state, MainFormParts{window, board, timer, window, random, window, ranking, names, dir_ + "/"});
    // Time passes only through `timer.Advance`, so the tests never wait. `form` is looked up at
    // each tick, not when the callback is set.
    timer.onTick = [this] { form->Tim1Timer(); };
  }

  // A game in play: start panel hidden, some presses made.
  void Play() {
    // Level 2 and a single press leave `levelIndex` 2 and the text 1手目, the values the tests below
    // expect after a save, a load or a cancel.
    window.level = 2;
    form->NewGameBtnClick();
    timer.Advance(500);
    form->PanelClick(7);
    timer.Advance(500);
  }
  // `before` must be a copy taken before the action. The move text and the panel are passed
  // separately because they live in the fakes, not in GameState.
  void ExpectUnchanged(const GameState& before, const std::string& text, bool panel) {
    EXPECT_EQ(state.board, before.board);
    EXPECT_EQ(state.moveCount, before.moveCount);
    EXPECT_EQ(state.levelIndex, before.levelIndex);
    EXPECT_EQ(board.moveText, text);
    EXPECT_EQ(window.startPanelVisible, panel);
  }

  GameState state;
  FakeMainWindow window;
  FakeBoardView board;
  FakeTimer timer;
  ScriptedRandom random;
  FakeRankingView ranking;
  FakeNameQuestion names;
  // Declared last so that it is destroyed first, while the state and the fakes it uses still
  // exist.
  std::unique_ptr<MainForm> form;
};

TEST_F(BoardHandlersTest, SaveThenLoadRestoresTheGameAndLeavesTheFileScrambled) {
  Play();
  const GameState saved = state;
  // Given without an extension; the save adds .vxt, as the next check on game.vxt shows.
  window.saveAnswer = Path("game");
  form->SaveClick();
  EXPECT_EQ(window.dialogDirs, std::vector<std::string>{dir_ + "/"});
  ASSERT_TRUE(Exists(Path("game.vxt")));
  // The section line is 10 characters plus CR and LF, hence 12 bytes. Xor both scrambles and
  // unscrambles, so the expected bytes come from the plain text.
  EXPECT_EQ(ReadBytes(Path("game.vxt")).substr(0, 12), Xor("[Vaxtorin]\r\n"));
  EXPECT_FALSE(timer.running);

  // Two more presses move the game away from the saved one, so the load has something to restore:
  // the count must return to 1.
  form->PanelClick(1);
  form->PanelClick(25);
  window.caption = "kept";
  window.openAnswer = Path("game.vxt");
  form->LoadClick();
  EXPECT_EQ(window.questions.back(), kDiscardGameQuestion);
  EXPECT_EQ(state.board, saved.board);
  EXPECT_EQ(state.moveCount, saved.moveCount);
  EXPECT_EQ(state.levelIndex, 2);
  EXPECT_EQ(state.generatorMarks, saved.generatorMarks);
  EXPECT_EQ(board.moveText, "1手目");
  // Cells count from 1 to kCellCount, not from 0. The view is checked besides the state because
  // loading must also repaint it.
  for (int cell = 1; cell <= kCellCount; ++cell) {
    EXPECT_EQ(board.colour(cell), state.board[cell] ? kLitColour : kUnlitColour) << cell;
  }
  EXPECT_EQ(window.caption, "kept");
  EXPECT_FALSE(window.startPanelVisible);
  EXPECT_EQ(ReadBytes(Path("game.vxt")).substr(0, 12), Xor("[Vaxtorin]\r\n"));
}

TEST_F(BoardHandlersTest, ContinueHidesTheStartPanelAndANegativeCountCountsOn) {
  // Only `te`, the move count, is in the file. With no GameMode key the level reads as 7, and the
  // next press counts -5 up to -4.
  WriteBytes(Path("neg.vxt"), Xor("[Vaxtorin]\r\nte=-5\r\n"));
  window.openAnswer = Path("neg.vxt");
  form->TudukiClick();
  EXPECT_TRUE(window.questions.empty());
  EXPECT_FALSE(window.startPanelVisible);
  EXPECT_EQ(board.moveText, "-5手目");
  EXPECT_EQ(state.levelIndex, 7);
  EXPECT_FALSE(timer.running);
  form->PanelClick(13);
  EXPECT_EQ(board.moveText, "-4手目");
}

TEST_F(BoardHandlersTest, AnAllOffBoardLoadsWithoutACongratulation) {
  std::string plain = "[Vaxtorin]\r\n";
  // Each cell is written as 0, since a cell whose key is missing reads as lit.
  for (int cell = 1; cell <= kCellCount; ++cell) plain += "Block" + std::to_string(cell) + "=0\r\n";
  WriteBytes(Path("off.vxt"), Xor(plain));
  window.openAnswer = Path("off.vxt");
  form->TudukiClick();
  // Gives a congratulation that waits on the timer the time to appear before the checks.
  timer.Advance(5000);
  EXPECT_TRUE(state.board.AllOff());
  EXPECT_TRUE(window.congratulations.empty());
  form->PanelClick(13);
  EXPECT_FALSE(state.board.AllOff());
}

TEST_F(BoardHandlersTest, CancelPathsChangeNothing) {
  // No `openAnswer` is set, so this dialog counts as cancelled but is still recorded. It is the
  // one entry that `dialogDirs` holds after the No below.
  form->TudukiClick();  // the dialog is cancelled
  EXPECT_TRUE(window.startPanelVisible);
  Play();
  const GameState before = state;
  window.answerYes = false;
  form->LoadClick();
  EXPECT_TRUE(window.dialogDirs.size() == 1U);  // No: no dialog
  window.answerYes = true;
  form->LoadClick();
  form->SaveClick();
  ExpectUnchanged(before, "1手目", false);
  // A cancelled load or save must leave no working file in the temporary folder either.
  EXPECT_TRUE(std::filesystem::is_empty(dir_ + "/tmp"));
}

TEST_F(BoardHandlersTest, AMissingNameReadsAllLitAndCreatesNothing) {
  window.openAnswer = Path("nothing-here.vxt");
  form->TudukiClick();
  // Missing keys have defaults: lit cells, move 0 and level 7. A name that does not exist gives
  // the same board as an empty file would.
  for (int cell = 1; cell <= kCellCount; ++cell) EXPECT_TRUE(state.board[cell]) << cell;
  EXPECT_EQ(board.moveText, "0手目");
  EXPECT_EQ(state.levelIndex, 7);
  EXPECT_FALSE(Exists(Path("nothing-here.vxt")));
}

TEST_F(BoardHandlersTest, AFileThatIsNoBoardIsGivenBackByteForByte) {
  std::string garbage;
  // 131 is odd, so the values run 0, 131, 6 and so on through all 256 bytes before repeating. Zero
  // bytes and line ends are among them, so a text conversion or a cut at a zero would show.
  for (int i = 0; i < 200000; ++i) garbage += static_cast<char>((i * 131) % 256);
  WriteBytes(Path("picture.png"), garbage);
  window.openAnswer = Path("picture.png");
  form->TudukiClick();
  EXPECT_EQ(ReadBytes(Path("picture.png")), garbage);
  EXPECT_EQ(state.levelIndex, 7);
}

TEST_F(BoardHandlersTest, SavingIntoABoardFileKeepsItsOtherKeysAndSections) {
  WriteBytes(Path("mine.vxt"), Xor("[Notes]\r\nby=me\r\n[Vaxtorin]\r\nte=99\r\nExtra=1\r\n"));
  Play();
  window.saveAnswer = Path("mine.vxt");
  form->SaveClick();
  const std::string plain = Xor(ReadBytes(Path("mine.vxt")));
  // `te` changes from 99 to 1 in its old place, Extra stays after it, and the new Block keys
  // follow at the end of the section.
  EXPECT_TRUE(plain.starts_with("[Notes]\r\nby=me\r\n[Vaxtorin]\r\nte=1\r\nExtra=1\r\nBlock1=")) << plain;
  EXPECT_NE(plain.find("GameMode=2\r\n"), std::string::npos);
}

TEST_F(BoardHandlersTest, StorageErrorsLeaveFileGameAndPanelAsTheyWere) {
  Play();
  const GameState before = state;
  // A file the player may not read, and a board in a folder the player may not write.
  WriteBytes(Path("locked.vxt"), Xor("[Vaxtorin]\r\nte=3\r\n"));
  ::chmod(Path("locked.vxt").c_str(), 0200);
  std::filesystem::create_directory(Path("readonly"));
  WriteBytes(Path("readonly/b.vxt"), Xor("[Vaxtorin]\r\nte=4\r\n"));
  ::chmod(Path("readonly").c_str(), 0555);
  // The first message names a working file in a folder that carries the user's number. Under root
  // the load runs as user 65534, so that number is expected instead of 0.
  const uid_t runner = ::geteuid() == 0 ? 65534 : ::geteuid();

  const std::pair<std::string, std::string> cases[] = {
      {Path("locked.vxt"), "ファイル " + tmp_ + "/vaxtorin-" + std::to_string(runner) + "/ango.tmp は開けません"},
      {Path("readonly/b.vxt"), Path("readonly/b.vxt") + " に書き込めません"}};
  for (const auto& [file, message] : cases) {
    const std::string original = ReadBytes(file);
    window.openAnswer = file;
    EXPECT_EQ(ErrorWithoutRootRights([&] {
                form->LoadClick();
                // Inside the child: nothing of the game may have changed either.
                if (state.moveCount != before.moveCount || board.moveText != "1手目" || window.startPanelVisible) {
                  throw StorageError("the game changed");
                }
              }),
              message);
    EXPECT_EQ(ReadBytes(file), original) << file;
  }
  ExpectUnchanged(before, "1手目", false);
}

}  // namespace
}  // namespace vaxtorin
