// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Vaxtorin Team
// The new-game generator's properties.
#include "game/generator.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <set>

#include "fakes.h"
#include "game/game_state.h"

namespace vaxtorin {
namespace {

using testing::FakeBoardView;
using testing::FakeNewGameView;
using testing::FakeTimer;
using testing::ScriptedRandom;

// Draws from a seeded engine, so a failing seed can be replayed.
class SeededRandom : public RandomSource {
 public:
  explicit SeededRandom(unsigned seed) : engine_(seed) {}
  // Left empty because GenerateNewGame reseeds once for each game; a real reseed here would
  // replace the fixed seed and no run could be replayed.
  void ReseedFromClock() override {}
  // The distribution includes both its ends, hence bound - 1: a bound of 25 gives 0 to 24. The
  // bound must be at least 1.
  int Draw(int bound) override { return std::uniform_int_distribution<int>(0, bound - 1)(engine_); }

 private:
  std::mt19937 engine_;
};

class GeneratorTest : public ::testing::Test {
 protected:
  GameState state;
  FakeBoardView view;
  FakeTimer timer;
  FakeNewGameView newGame;
  // Declared last, since it is built from the three objects above and they must exist first.
  Moves moves{state, view, timer};
};

TEST_F(GeneratorTest, EveryLevelMakesASolvableBoardFromDistinctMarkedPresses) {
  // A fixed seed: every run sees the same 200 games.
  SeededRandom random(20261215);
  for (int round = 0; round < 200; ++round) {
    // The levels take turns, so the 200 games are spread evenly over the list instead of testing
    // one level at length.
    const int level = round % kLevelCount;
    // A stale count, so that the 0 expected below can only come from the generator resetting it.
    state.moveCount = 99;
    GenerateNewGame(state, moves, random, newGame, newGame, level);

    ASSERT_TRUE(state.generatorMarks.has_value());
    const GeneratorMarks& marks = *state.generatorMarks;
    // Level 0 needs 3 marks, level 1 needs 5. A repeated draw that was counted as a press would
    // leave fewer marks than this.
    ASSERT_EQ(std::count(marks.begin(), marks.end(), true), 2 * level + 3) << "level " << level;

    Board expected;
    // Marks are indexed from 0 and cells from 1. Pressing in ascending order is enough, whatever
    // order the generator drew them in, because presses commute.
    for (int cell = 1; cell <= kCellCount; ++cell) {
      if (!marks[static_cast<std::size_t>(cell - 1)]) continue;
      expected = Pressed(expected, cell);
    }
    ASSERT_EQ(state.board, expected) << "level " << level;
    // Distinct presses that cancel each other out are always even in number, and 2 * level + 3 is
    // odd, so the board cannot come out solved.
    ASSERT_FALSE(state.board.AllOff()) << "level " << level;
    EXPECT_EQ(state.moveCount, 0);
    EXPECT_EQ(view.moveText, "0手目");
    EXPECT_EQ(state.levelIndex, FileLevelIndex(level));

    // The player pressing the marked cells, in reverse order, switches the board off.
    GameState player = state;
    // The replay gets its own view and timer, so it leaves the fixture's untouched for the next
    // round.
    FakeBoardView playerView;
    FakeTimer playerTimer;
    Moves playerMoves(player, playerView, playerTimer);
    for (int cell = kCellCount; cell >= 1; --cell) {
      if (marks[static_cast<std::size_t>(cell - 1)]) playerMoves.PressCell(cell);
    }
    ASSERT_TRUE(player.board.AllOff()) << "level " << level;
    EXPECT_EQ(player.moveCount, 2 * level + 3);
  }
}

TEST_F(GeneratorTest, RepeatedDrawsAreThrownAwayAndEachGameStartsClean) {
  // Level 0 wants three marks: 4 is taken, 4 repeats, 0 is taken, 4 repeats, 24 is taken. That is
  // five draws, and the rest of the script stays unread.
  ScriptedRandom random({4, 4, 0, 4, 24, 0, 1, 2, 3, 4});
  GenerateNewGame(state, moves, random, newGame, newGame, 0);
  GeneratorMarks expected{};
  expected[4] = expected[0] = expected[24] = true;
  EXPECT_EQ(state.generatorMarks, expected);
  EXPECT_EQ(random.draws, 5);
  EXPECT_EQ(random.reseeds, 1);

  // A second game clears every mark of the first before it presses.
  ScriptedRandom second({12, 6, 18});
  GenerateNewGame(state, moves, second, newGame, newGame, 0);
  GeneratorMarks secondMarks{};
  secondMarks[12] = secondMarks[6] = secondMarks[18] = true;
  EXPECT_EQ(state.generatorMarks, secondMarks);
  EXPECT_EQ(second.reseeds, 1);
  ASSERT_FALSE(newGame.shownMarks.empty());
  EXPECT_EQ(newGame.shownMarks.back(), secondMarks);
}

TEST_F(GeneratorTest, ALevelOutsideTheListIsRefusedAndChangesNothing) {
  const GameState before = state;
  // The values just below and just past the valid range, then one far outside it. The state is
  // shared by the three rounds, so a change made by one would still show in the next.
  for (int level : {-1, kLevelCount, 100}) {
    ScriptedRandom random;
    GenerateNewGame(state, moves, random, newGame, newGame, level);
    EXPECT_EQ(random.draws, 0) << level;
    EXPECT_EQ(state.board, before.board) << level;
    EXPECT_FALSE(state.generatorMarks.has_value()) << level;
    EXPECT_FALSE(newGame.startPanelHidden) << level;
  }
}

TEST_F(GeneratorTest, FinishesWithCaptionCountAndHiddenPanelButDoesNotRepaint) {
  // The view is painted lit while the board itself is off, so a repaint would show up as cells
  // turning unlit.
  for (int cell = 1; cell <= kCellCount; ++cell) view.SetCellColour(cell, kLitColour);
  newGame.caption = "something else";
  ScriptedRandom random({0, 24, 12});
  GenerateNewGame(state, moves, random, newGame, newGame, 0);

  EXPECT_EQ(newGame.caption, "Vaxtorin");
  EXPECT_TRUE(newGame.startPanelHidden);
  EXPECT_EQ(view.moveText, "0手目");
  EXPECT_TRUE(timer.running);
  // Toggled cells carry the highlight, the rest keep their colour from before the game.
  for (int cell = 1; cell <= kCellCount; ++cell) {
    // Draws 0, 24 and 12 press cells 1, 25 and 13. Their groups {1, 2, 6}, {20, 24, 25} and {8,
    // 12, 13, 14, 18} share no cell, so all eleven are toggled once.
    const bool toggled = std::set<int>{1, 2, 6, 20, 24, 25, 8, 12, 13, 14, 18}.count(cell) > 0;
    EXPECT_EQ(view.colour(cell), toggled ? kHighlightColour : kLitColour) << "cell " << cell;
  }
  moves.PressCell(3);
  EXPECT_EQ(view.moveText, "1手目");
}

}  // namespace
}  // namespace vaxtorin
