// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Vaxtorin Team
// A press: its group, the count, the highlight and the restartable repaint timer.
#include "game/moves.h"

#include "game/board_cursor.h"
#include <gtest/gtest.h>

#include <climits>
#include <set>

#include "fakes.h"
#include "game/game_state.h"

namespace vaxtorin {
namespace {

using testing::BoardFromRows;
using testing::FakeBoardView;
using testing::FakeTimer;

// Cells are numbered row by row from 1 on a board five wide, so neighbours differ by 1 or 5, but
// not across a row's end: 5 and 6 are no neighbours. A corner has 3 cells in its group, an edge 4,
// an inner cell 5.
TEST(PressGroup, MatchesTheTableForEveryCell) {
  const std::vector<std::set<int>> expected = {
      {1, 2, 6},          {1, 2, 3, 7},       {2, 3, 4, 8},        {3, 4, 5, 9},        {4, 5, 10},
      {1, 6, 7, 11},      {2, 6, 7, 8, 12},   {3, 7, 8, 9, 13},    {4, 8, 9, 10, 14},   {5, 9, 10, 15},
      {6, 11, 12, 16},    {7, 11, 12, 13, 17}, {8, 12, 13, 14, 18}, {9, 13, 14, 15, 19}, {10, 14, 15, 20},
      {11, 16, 17, 21},   {12, 16, 17, 18, 22}, {13, 17, 18, 19, 23}, {14, 18, 19, 20, 24}, {15, 19, 20, 25},
      {16, 21, 22},       {17, 21, 22, 23},   {18, 22, 23, 24},    {19, 23, 24, 25},    {20, 24, 25}};
  for (int cell = 1; cell <= kCellCount; ++cell) {
    const auto group = PressGroup(cell);
    EXPECT_EQ(std::set<int>(group.begin(), group.end()), expected[static_cast<std::size_t>(cell - 1)])
        << "cell " << cell;
    // The set above hides duplicates. A cell listed twice would be toggled twice and so not
    // change, which only the size reveals.
    EXPECT_EQ(group.size(), expected[static_cast<std::size_t>(cell - 1)].size()) << "cell " << cell;
  }
}

TEST(Pressed, TogglesTheGroupIsItsOwnInverseAndCommutes) {
  // A mixed board, so the presses switch cells both on and off.
  const Board start = BoardFromRows({"#.#.#", ".#...", "##..#", "....#", "#.###"});
  EXPECT_EQ(Pressed(Board{}, 1), BoardFromRows({"##...", "#....", ".....", ".....", "....."}));
  EXPECT_EQ(Pressed(Board{}, 13), BoardFromRows({".....", "..#..", ".###.", "..#..", "....."}));
  for (int cell = 1; cell <= kCellCount; ++cell) {
    EXPECT_EQ(Pressed(Pressed(start, cell), cell), start) << cell;
    // 26 - cell is the cell opposite through the centre: 1 pairs with 25, 7 with 19, and 13 with
    // itself.
    EXPECT_EQ(Pressed(Pressed(start, cell), 26 - cell), Pressed(Pressed(start, 26 - cell), cell)) << cell;
  }
}

TEST(BoardCursor, AppearsAtTheCentreOnTheFirstArrowStopsAtTheEdgesAndFollowsClicksOnceShown) {
  BoardCursor cursor;
  cursor.Click(3);
  EXPECT_EQ(cursor.cell(), std::nullopt);  // a mouse player never sees it
  // The first arrow only shows the cursor at 13, whatever its direction. The later ones move it,
  // and a move over an edge leaves it in place: right from 15 stays at 15 and does not wrap to 16,
  // up from 5 stays at 5, down from 24 stays at 24.
  const struct {
    int rows, columns, cell;
  } moves[] = {{0, 1, 13}, {0, 1, 14}, {0, 1, 15}, {0, 1, 15}, {-1, 0, 10}, {-1, 0, 5}, {-1, 0, 5},
               {0, -1, 4},  {1, 0, 9},   {1, 0, 14},  {1, 0, 19}, {1, 0, 24},  {1, 0, 24}, {0, -1, 23}};
  for (const auto& move : moves) {
    cursor.Move(move.rows, move.columns);
    EXPECT_EQ(cursor.cell(), move.cell) << move.rows << ", " << move.columns;
  }
  // Unlike the click before the first arrow, this one moves the cursor, because it is now shown.
  cursor.Click(1);
  EXPECT_EQ(cursor.cell(), 1);
  cursor.Move(0, -1);
  cursor.Move(-1, 0);
  EXPECT_EQ(cursor.cell(), 1);
}

class MovesTest : public ::testing::Test {
 protected:
  // Repainting and stopping the timer together make each run of presses end in one repaint;
  // without the stop, the timer would go on ticking. The handler may use moves, declared further
  // down, because the constructor's body runs after all members are built.
  MovesTest() { timer.onTick = [this] { moves.RepaintBoard(), timer.Stop(), ++repaints; }; }

  GameState state;
  FakeBoardView view;
  FakeTimer timer;
  Moves moves{state, view, timer};
  int repaints = 0;
};

TEST_F(MovesTest, PressTogglesTheGroupCountsAndShowsTheCount) {
  moves.PressCell(13);
  EXPECT_EQ(state.board, BoardFromRows({".....", "..#..", ".###.", "..#..", "....."}));
  for (int cell = 1; cell <= kCellCount; ++cell) {
    // The lit state reaches the view with the press itself, while the colours wait for the
    // repaint.
    EXPECT_EQ(view.litShown[static_cast<std::size_t>(cell - 1)], state.board[cell]) << cell;  // for screen readers
  }
  EXPECT_EQ(state.moveCount, 1);
  EXPECT_EQ(view.moveText, "1手目");
  moves.PressCell(1);
  EXPECT_EQ(state.board, BoardFromRows({"##...", "#.#..", ".###.", "..#..", "....."}));
  EXPECT_EQ(view.moveText, "2手目");
}

TEST_F(MovesTest, PressingACellTwiceRestoresTheBoardAndAddsTwo) {
  state.board = BoardFromRows({"#.#.#", ".....", "##...", "....#", "#####"});
  // Starting from 7 shows that the second press counts as a move of its own, giving 9, although it
  // undoes the first on the board.
  state.moveCount = 7;
  const Board before = state.board;
  moves.PressCell(19);
  moves.PressCell(19);
  EXPECT_EQ(state.board, before);
  EXPECT_EQ(state.moveCount, 9);
  EXPECT_EQ(view.moveText, "9手目");
}

TEST_F(MovesTest, ToggledCellsShowTheHighlightUntilTheRepaint500msAfterTheLastPress) {
  // Cell 3 starts with another colour, so its highlight has to replace one that is not the unlit
  // default.
  view.SetCellColour(3, kLitColour);
  moves.PressCell(1);
  moves.PressCell(2);  // cells 1 and 2 toggle back, 3, 6 and 7 change
  // Cells 1 and 2 are back to their old state yet still highlighted: the highlight marks what was
  // touched, not what differs.
  for (int cell : {1, 2, 3, 6, 7}) EXPECT_EQ(view.colour(cell), kHighlightColour) << "cell " << cell;
  EXPECT_EQ(view.colour(4), kUnlitColour);
  EXPECT_EQ(state.board, BoardFromRows({"..#..", "##...", ".....", ".....", "....."}));

  // Both presses came at time 0, so the repaint is due at 500: nothing at 499, then one tick.
  timer.Advance(499);
  EXPECT_EQ(repaints, 0);
  timer.Advance(1);
  EXPECT_EQ(repaints, 1);
  EXPECT_FALSE(timer.running);
  for (int cell = 1; cell <= kCellCount; ++cell) {
    EXPECT_EQ(view.colour(cell), state.board[cell] ? kLitColour : kUnlitColour) << "cell " << cell;
  }
}

TEST_F(MovesTest, PressesLessThan500msApartGiveOneRepaint) {
  moves.PressCell(8);
  timer.Advance(300);
  // This press restarts the delay at 300, moving the repaint from 500 to 800. The checks below
  // look at 799 and 800.
  moves.PressCell(18);
  timer.Advance(499);
  EXPECT_EQ(repaints, 0);
  // Cell 8 is not in the group of 18, so its highlight is still the one from the first press.
  EXPECT_EQ(view.colour(8), kHighlightColour);
  timer.Advance(1);
  EXPECT_EQ(repaints, 1);
  EXPECT_EQ(timer.interval, kRepaintDelayMs);
  // The tick stopped the timer, so no amount of further time repaints again without a new press.
  timer.Advance(5000);
  EXPECT_EQ(repaints, 1);
}

TEST(MoveCountText, WritesSignedDecimalFollowedByTheWord) {
  // INT32_MIN is the hard case: its magnitude, 2147483648, does not fit in 32 signed bits, so the
  // text cannot be made by negating the count in its own type.
  const std::pair<MoveCount, const char*> cases[] = {
      {0, "0手目"}, {12, "12手目"}, {-5, "-5手目"}, {INT32_MAX, "2147483647手目"}, {INT32_MIN, "-2147483648手目"}};
  for (const auto& [count, text] : cases) EXPECT_EQ(MoveCountText(count), text) << count;
}

TEST_F(MovesTest, TheCountWrapsAroundLikeA32BitRegister) {
  // One more than INT32_MAX must give INT32_MIN. Signed overflow is undefined in C++, so a plain
  // signed increment could not be relied on for this.
  state.moveCount = INT32_MAX;
  moves.PressCell(5);
  EXPECT_EQ(state.moveCount, INT32_MIN);
  EXPECT_EQ(view.moveText, "-2147483648手目");
  // The ordinary crossing from negative to positive: -1 goes to 0 without a jump.
  state.moveCount = -1;
  moves.PressCell(5);
  EXPECT_EQ(state.moveCount, 0);
}

}  // namespace
}  // namespace vaxtorin
