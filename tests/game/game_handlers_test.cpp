// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Vaxtorin Team
// A game's handlers: new games, the discard question, closing, the keyboard, and the record after a
// clear.
#include "game/game_handlers.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <ostream>

#include "game/game_fixture.h"
#include "base/levels.h"
#include "game/game_state.h"

namespace vaxtorin {
namespace {

using namespace vaxtorin::testing;

class GameHandlersTest : public ::testing::Test, public GameFixture {};

struct CloseCase {
  bool startPanelVisible;
  bool answerYes;
  bool mayClose;
  std::size_t questions;
  friend void PrintTo(const CloseCase& c, std::ostream* out) {
    *out << (c.startPanelVisible ? "start panel" : "in a game") << ", " << (c.answerYes ? "Yes" : "No");
  }
};

class ClosingTest : public ::testing::TestWithParam<CloseCase>, public GameFixture {};

TEST_P(ClosingTest, AsksOnlyWhileAGameIsInProgress) {
  const CloseCase& c = GetParam();
  window.startPanelVisible = c.startPanelVisible;
  window.answerYes = c.answerYes;
  EXPECT_EQ(game.MayClose(), c.mayClose);
  EXPECT_EQ(window.questions, std::vector<std::string>(c.questions, "プレイ中の盤面がクリアされます。\r\nよろしいですか？"));
}

INSTANTIATE_TEST_SUITE_P(PanelAndAnswer, ClosingTest,
                         ::testing::Values(CloseCase{true, false, true, 0}, CloseCase{false, true, true, 1},
                                           CloseCase{false, false, false, 1}));

TEST_F(GameHandlersTest, NewGameFromTheMenuShowsTheStartPanelOnlyOnYes) {
  game.StartNewGame();
  game.PressCell(7);
  const Board before = state.board;
  window.answerYes = false;
  game.BackToStartAfterYes();
  EXPECT_FALSE(window.startPanelVisible);
  window.answerYes = true;
  game.BackToStartAfterYes();
  EXPECT_TRUE(window.startPanelVisible);
  // The abandoned game stays as it was under the panel.
  EXPECT_EQ(state.board, before);
  EXPECT_EQ(state.moveCount, 1);
  EXPECT_EQ(window.questions.size(), 2U);
}

TEST_F(GameHandlersTest, NewGameUsesTheSelectedLevelAndTheTickRepaintsAndStops) {
  window.level = kLevelCount - 1;
  game.StartNewGame();
  EXPECT_FALSE(window.startPanelVisible);
  EXPECT_EQ(state.levelIndex, FileLevelIndex(kLevelCount - 1));
  EXPECT_EQ(std::count(state.generatorMarks->begin(), state.generatorMarks->end(), true), PressesForLevel(kLevelCount - 1));
  ASSERT_EQ(window.shownMarks.size(), 1U);
  EXPECT_EQ(window.shownMarks[0], *state.generatorMarks);
  timer.Advance(500);
  EXPECT_EQ(timer.ticks, 1);
  EXPECT_FALSE(timer.running);
  for (int cell = 1; cell <= kCellCount; ++cell) {
    EXPECT_EQ(board.colour(cell), state.board[cell] ? kLitColour : kUnlitColour) << "cell " << cell;
  }
}

TEST_F(GameHandlersTest, NoSelectedLevelStartsNoGame) {
  for (int level : {-1, kLevelCount}) {
    window.level = level;
    game.StartNewGame();
    EXPECT_TRUE(window.startPanelVisible) << level;
    EXPECT_EQ(random.draws, 0) << level;
  }
}

TEST_F(GameHandlersTest, ANumberThatIsNoCellPressesNothing) {
  game.StartNewGame();
  const GameState before = state;
  for (int cell : {0, 26, -1, 1000}) game.PressCell(cell);
  EXPECT_EQ(state.board, before.board);
  EXPECT_EQ(state.moveCount, 0);
  game.PressCell(25);
  EXPECT_EQ(state.moveCount, 1);
}

TEST_F(GameHandlersTest, AClearRecordsTheCountAndLevelOfTheGame) {
  window.level = 3;
  game.StartNewGame();
  state.board = Pressed(Board{}, 13);  // one press from a clear
  game.PressCell(1);
  game.PressCell(1);
  game.PressCell(13);
  timer.Advance(500);
  EXPECT_EQ(window.congratulations.size(), 1U);
  EXPECT_EQ(records, (std::vector<std::pair<MoveCount, std::int32_t>>{{3, 3}}));
  EXPECT_TRUE(window.startPanelVisible);
}

TEST_F(GameHandlersTest, TheKeyboardPlaysDuringAGame) {
  const KeyPress right{kKeyRight, false, false, ""}, down{kKeyDown, false, false, ""};
  const KeyPress space{kKeySpace, false, false, " "}, enter{kKeyEnter, false, false, "\r"};
  // On the start panel the arrows and Space do nothing.
  game.KeyDown(right, false);
  game.KeyDown(space, false);
  EXPECT_EQ(board.cursor, std::nullopt);
  EXPECT_EQ(state.moveCount, 0);

  game.StartNewGame();
  timer.Advance(500);
  game.KeyDown(space, false);  // no cursor yet: nothing to press
  EXPECT_EQ(state.moveCount, 0);
  game.KeyDown(right, false);
  EXPECT_EQ(board.cursor, 13);  // the first arrow shows it at the centre
  game.KeyDown(down, false);
  EXPECT_EQ(board.cursor, 18);
  Board before = state.board;
  game.KeyDown(space, false);
  EXPECT_EQ(state.board, Pressed(before, 18));
  EXPECT_EQ(state.moveCount, 1);
  EXPECT_EQ(board.moveText, "1手目");
  game.KeyDown(enter, false);
  EXPECT_EQ(state.board, before);
  EXPECT_EQ(state.moveCount, 2);
  game.KeyDown({kKeyRight, true, false, ""}, false);  // Ctrl with an arrow is no arrow
  EXPECT_EQ(board.cursor, 18);

  // A click moves the shown cursor; a press from the keyboard presses where it stands.
  game.PressCell(1);
  EXPECT_EQ(board.cursor, 1);
  before = state.board;
  game.KeyDown(space, false);
  EXPECT_EQ(state.board, Pressed(before, 1));

  // While keys type characters (boss mode), Space and Enter press nothing; arrows still move.
  const MoveCount count = state.moveCount;
  for (const KeyPress& key : {space, enter}) game.KeyDown(key, true);
  EXPECT_EQ(state.moveCount, count);
  game.KeyDown(right, true);
  EXPECT_EQ(board.cursor, 2);

  // A new game hides the cursor again.
  game.BackToStartAfterYes();
  game.StartNewGame();
  EXPECT_EQ(board.cursor, std::nullopt);
}

// With a screen reader the cursor is the focus it follows: every game starts with it on the centre
// cell, so that the cell the player hears is the one Space presses.
TEST_F(GameHandlersTest, WithAScreenReaderEveryGameStartsWithTheCursorOnTheCentreCell) {
  board.screenReader = true;
  for (int round = 0; round < 2; ++round) {
    game.StartNewGame();
    EXPECT_EQ(board.cursor, 13) << "round " << round;
    const Board before = state.board;
    game.KeyDown({kKeySpace, false, false, " "}, false);
    EXPECT_EQ(state.board, Pressed(before, 13)) << "round " << round;
    game.KeyDown({kKeyUp, false, false, ""}, false);  // the first arrow moves it, as it stands
    EXPECT_EQ(board.cursor, 8) << "round " << round;
    game.BackToStartAfterYes();
  }
  game.ShowLoadedBoard();
  EXPECT_EQ(board.cursor, 13);
}

}  // namespace
}  // namespace vaxtorin
