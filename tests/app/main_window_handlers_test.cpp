// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Vaxtorin Team
// The main window's handlers: the discard question, closing and new games.
#include "app/main_window_handlers.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "app/form_fixture.h"

namespace vaxtorin {
namespace {

using namespace vaxtorin::testing;

// Calls the main window's handlers as the menu, the mouse and the keyboard would, then checks the
// game state and what the fakes recorded. A hidden start panel is what counts as a game in
// progress, so most cases begin with NewGameBtnClick. The state changes at once, while the cells
// are repainted by the tick, which is why some cases advance the fake timer before they go on.
class MainWindowHandlersTest : public ::testing::Test, public FormFixture {
 protected:
  // No settings file is expected under this folder, so the stored options that FormCreate applies
  // are the defaults.
  MainWindowHandlersTest() : FormFixture("/nonexistent/") {}
};

TEST_F(MainWindowHandlersTest, ClosingAsksOnlyWhileAGameIsInProgress) {
  struct Case {
    bool startPanelVisible;
    bool answerYes;
    bool mayClose;
    std::size_t questions;
  };
  // With the panel showing, the answer is set to No and closing is still allowed, which proves
  // that nothing was asked. With it hidden, the one question's answer decides.
  for (const Case& c : {Case{true, false, true, 0}, Case{false, true, true, 1}, Case{false, false, false, 1}}) {
    window.questions.clear();
    window.startPanelVisible = c.startPanelVisible;
    window.answerYes = c.answerYes;
    EXPECT_EQ(form.FormCloseQuery(), c.mayClose) << "panel " << c.startPanelVisible << " yes " << c.answerYes;
    // ASSERT, because the next check indexes the first question and must not run on an empty list.
    ASSERT_EQ(window.questions.size(), c.questions);
    if (c.questions) {
      EXPECT_EQ(window.questions[0], "プレイ中の盤面がクリアされます。\r\nよろしいですか？");
    }
  }
}

TEST_F(MainWindowHandlersTest, NewGameFromTheMenuShowsTheStartPanelOnlyOnYes) {
  form.NewGameBtnClick();
  form.PanelClick(7);
  // Taken after the press on cell 7, so the later comparison covers a game with one move made.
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
  // One question for each click: the No before did not spare the player the second one.
  EXPECT_EQ(window.questions.size(), 2U);
}

TEST_F(MainWindowHandlersTest, NewGameUsesTheSelectedLevelAndTheTickRepaintsAndStops) {
  window.level = 6;
  form.NewGameBtnClick();
  EXPECT_FALSE(window.startPanelVisible);
  EXPECT_EQ(state.levelIndex, 6);
  // The marks are an optional that a new game fills. Level index 6 gives 15 marked cells.
  EXPECT_EQ(std::count(state.generatorMarks->begin(), state.generatorMarks->end(), true), 15);
  // One tick paints the whole board and then stops the timer, so an advance of 500 counts a single
  // tick.
  timer.Advance(500);
  EXPECT_EQ(timer.ticks, 1);
  EXPECT_FALSE(timer.running);
  for (int cell = 1; cell <= kCellCount; ++cell) {
    EXPECT_EQ(board.colour(cell), state.board[cell] ? kLitColour : kUnlitColour) << "cell " << cell;
  }
}

TEST_F(MainWindowHandlersTest, ANumberThatIsNoCellPressesNothing) {
  form.NewGameBtnClick();
  const GameState before = state;
  // Cells run from 1 to 25, so 0 and 26 are the nearest numbers outside at either end. The press
  // on 25 afterwards shows that the upper end itself still counts.
  for (int cell : {0, 26, -1, 1000}) form.PanelClick(cell);
  EXPECT_EQ(state.board, before.board);
  EXPECT_EQ(state.moveCount, 0);
  form.PanelClick(25);
  EXPECT_EQ(state.moveCount, 1);
}

TEST_F(MainWindowHandlersTest, MenuAndStartPanelEntriesDoTheSame) {
  form.About1Click();
  form.ShowVerClick();
  EXPECT_EQ(version.shown, 2);
  form.Exit1Click();
  EXPECT_EQ(window.closeRequests, 1);
}

TEST_F(MainWindowHandlersTest, CreationAppliesTheStoredOptionsThenClearsTheBoard) {
  // A lit cell beforehand, as a fresh state could pass the final check without FormCreate clearing
  // anything.
  state.board[4] = true;
  form.FormCreate();
  EXPECT_EQ(window.alphaBlendValue, 255);
  EXPECT_EQ(window.alignment, MoveCountAlignment::Left);
  EXPECT_TRUE(state.board.AllOff());
}

TEST_F(MainWindowHandlersTest, OptionItemsChangeTheWindowValuesOnly) {
  // This item toggles, so the second click undoes the first; the transparency and alignment items
  // below each set a fixed value.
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

TEST_F(MainWindowHandlersTest, TheKeyboardPlaysDuringAGame) {
  const KeyPress right{kKeyRight, false, false, ""}, down{kKeyDown, false, false, ""};
  const KeyPress space{kKeySpace, false, false, " "}, enter{kKeyEnter, false, false, "\r"};
  // On the start panel the arrows and Space do nothing.
  form.FormKeyDown(right);
  form.FormKeyDown(space);
  EXPECT_EQ(cursor.shown, std::nullopt);
  EXPECT_EQ(state.moveCount, 0);

  form.NewGameBtnClick();
  timer.Advance(500);
  form.FormKeyDown(space);  // no cursor yet: nothing to press
  EXPECT_EQ(state.moveCount, 0);
  form.FormKeyDown(right);
  // Cells are numbered row by row, five to a row: 13 is the middle of 25, and one row down is 13 +
  // 5 = 18.
  EXPECT_EQ(cursor.shown, 13);  // the first arrow shows it at the centre
  form.FormKeyDown(down);
  EXPECT_EQ(cursor.shown, 18);
  Board before = state.board;
  form.FormKeyDown(space);
  EXPECT_EQ(state.board, Pressed(before, 18));
  EXPECT_EQ(state.moveCount, 1);
  EXPECT_EQ(board.moveText, "1手目");
  form.FormKeyDown(enter);
  // Pressing the same cell twice restores the board, but each press counts as a move, so the count
  // goes on to 2.
  EXPECT_EQ(state.board, before);
  EXPECT_EQ(state.moveCount, 2);
  form.FormKeyDown({kKeyRight, true, false, ""});  // Ctrl with an arrow is no arrow
  EXPECT_EQ(cursor.shown, 18);

  // A click moves the shown cursor; a press from the keyboard presses where it stands.
  form.PanelClick(1);
  EXPECT_EQ(cursor.shown, 1);
  before = state.board;
  form.FormKeyDown(space);
  EXPECT_EQ(state.board, Pressed(before, 1));

  // With boss mode on, Space and Enter are characters that hide the window; arrows move the cursor.
  window.bossMode = true;
  const MoveCount count = state.moveCount;
  // A character key arrives twice, first as key down and then as key press. In boss mode the first
  // must not press a cell, and the second hides the window.
  for (const KeyPress& key : {space, enter}) {
    form.FormKeyDown(key);
    form.FormKeyPress(key);
    EXPECT_EQ(state.moveCount, count);
  }
  EXPECT_EQ(bossWindow.events, (std::vector<std::string>{"hide (no icon)", "hide (no icon)"}));
  // An arrow carries no text, so its key press hides nothing and the list keeps its two events;
  // the cursor goes from 1 to 2.
  form.FormKeyDown(right);
  form.FormKeyPress(right);
  EXPECT_EQ(cursor.shown, 2);
  EXPECT_EQ(bossWindow.events.size(), 2U);
}

TEST_F(MainWindowHandlersTest, F1ShowsTheHelp) {
  form.HelpClick();
  EXPECT_EQ(help.shown, 1);
}

}  // namespace
}  // namespace vaxtorin
