// The main window's handlers: the discard question, closing and new games.
#include "app/main_window_handlers.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "app/form_fixture.h"

namespace vaxtorin {
namespace {

using namespace vaxtorin::testing;

class MainFormTest : public ::testing::Test, public FormFixture {
 protected:
  MainFormTest() : FormFixture("/nonexistent/") {}
};

TEST_F(MainFormTest, ClosingAsksOnlyWhileAGameIsInProgress) {
  struct Case {
    bool startPanelVisible;
    bool answerYes;
    bool mayClose;
    std::size_t questions;
  };
  for (const Case& c : {Case{true, false, true, 0}, Case{false, true, true, 1}, Case{false, false, false, 1}}) {
    window.questions.clear();
    window.startPanelVisible = c.startPanelVisible;
    window.answerYes = c.answerYes;
    EXPECT_EQ(form.FormCloseQuery(), c.mayClose) << "panel " << c.startPanelVisible << " yes " << c.answerYes;
    ASSERT_EQ(window.questions.size(), c.questions);
    if (c.questions) {
      EXPECT_EQ(window.questions[0], "プレイ中の盤面がクリアされます。\r\nよろしいですか？");
    }
  }
}

TEST_F(MainFormTest, NewGameFromTheMenuShowsTheStartPanelOnlyOnYes) {
  form.NewGameBtnClick();
  form.PanelClick(7);
  const Board before = state.board;
  window.answerYes = false;
  form.Pat1Click();
  EXPECT_FALSE(window.startPanelVisible);
  window.answerYes = true;
  form.Pat1Click();
  EXPECT_TRUE(window.startPanelVisible);
  // The abandoned game stays as it was under the panel.
  EXPECT_EQ(state.board, before);
  EXPECT_EQ(state.moveCount, 1);
  EXPECT_EQ(window.questions.size(), 2U);
}

TEST_F(MainFormTest, NewGameUsesTheSelectedLevelAndTheTickRepaintsAndStops) {
  window.level = 6;
  form.NewGameBtnClick();
  EXPECT_FALSE(window.startPanelVisible);
  EXPECT_EQ(state.levelIndex, 6);
  EXPECT_EQ(std::count(state.generatorMarks->begin(), state.generatorMarks->end(), true), 15);
  timer.Advance(500);
  EXPECT_EQ(timer.ticks, 1);
  EXPECT_FALSE(timer.running);
  for (int cell = 1; cell <= kCellCount; ++cell) {
    EXPECT_EQ(board.colour(cell), state.board[cell] ? kLitColour : kUnlitColour) << "cell " << cell;
  }
}

TEST_F(MainFormTest, ANumberThatIsNoCellPressesNothing) {
  form.NewGameBtnClick();
  const GameState before = state;
  for (int cell : {0, 26, -1, 1000}) form.PanelClick(cell);
  EXPECT_EQ(state.board, before.board);
  EXPECT_EQ(state.moveCount, 0);
  form.PanelClick(25);
  EXPECT_EQ(state.moveCount, 1);
}

TEST_F(MainFormTest, MenuAndStartPanelEntriesDoTheSame) {
  form.About1Click();
  form.ShowVerClick();
  EXPECT_EQ(version.shown, 2);
  form.Exit1Click();
  EXPECT_EQ(window.closeRequests, 1);
}

TEST_F(MainFormTest, CreationAppliesTheStoredOptionsThenClearsTheBoard) {
  state.board[4] = true;
  form.FormCreate();
  EXPECT_EQ(window.alphaBlendValue, 255);
  EXPECT_EQ(window.alignment, MoveCountAlignment::Left);
  EXPECT_TRUE(state.board.AllOff());
}

TEST_F(MainFormTest, OptionItemsChangeTheWindowValuesOnly) {
  form.joshiClick();
  EXPECT_TRUE(window.bossMode);
  form.joshiClick();
  EXPECT_FALSE(window.bossMode);
  form.ClearClick();
  EXPECT_TRUE(window.alphaBlend);
  form.NonClearClick();
  EXPECT_FALSE(window.alphaBlend);
  form.ManakaClick();
  EXPECT_EQ(window.alignment, MoveCountAlignment::Centre);
  form.HidariClick();
  EXPECT_EQ(window.alignment, MoveCountAlignment::Left);
  form.MigiClick();
  EXPECT_EQ(window.alignment, MoveCountAlignment::Right);
}

}  // namespace
}  // namespace vaxtorin
