// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Vaxtorin Team
// The tick's clear sequence and what stops it.
#include "game/clear_detection.h"

#include <gtest/gtest.h>

#include "fakes.h"
#include "game/game_state.h"

namespace vaxtorin {
namespace {

using namespace vaxtorin::testing;

// Plays the path from a press to a clear on fakes. Moves changes the board and starts the timer,
// and the tick 500 ms later runs RepaintAndDetectClear, which repaints and stops the timer. If
// every cell is off and the start panel is hidden, it then congratulates, calls Record and shows
// the panel. The callbacks write what they see into events, so the order of these steps can be
// compared as text.
class ClearDetectionTest : public ::testing::Test {
 protected:
  ClearDetectionTest() {
    timer.onTick = [this] { RepaintAndDetectClear(state, moves, timer, window, [this] { Record(); }); };
    window.startPanelVisible = false;
    // The timer and cell 1 are sampled at the moment of the message, which shows that the repaint
    // and the stop came before it.
    window.onCongratulation = [this] {
      events.push_back(std::string("congratulate, timer ") + (timer.running ? "running" : "stopped") +
                       ", cell 1 " + (view.colour(1) == kUnlitColour ? "unlit" : "other"));
    };
  }
  void Record() {
    // Noted before the throw, so a failing record still leaves its entry.
    events.push_back("record " + std::to_string(state.moveCount) + (window.startPanelVisible ? " panel" : " no panel"));
    if (recordFails) throw std::runtime_error("cannot write");
  }

  GameState state;
  FakeBoardView view;
  FakeTimer timer;
  FakeGameWindow window;
  Moves moves{state, view, timer};
  std::vector<std::string> events;
  bool recordFails = false;
};

TEST_F(ClearDetectionTest, AClearRepaintsStopsCongratulatesRecordsThenShowsThePanel) {
  state.moveCount = 4;
  // Cells count from 1 along the rows, so 1, 2 and 6 are lit. Pressing corner 1 flips exactly
  // these three and leaves the board all off.
  state.board = BoardFromRows({"##...", "#....", ".....", ".....", "....."});
  moves.PressCell(1);
  EXPECT_EQ(view.colour(1), kHighlightColour);
  // One millisecond short of the tick: the board is already all off, but nothing may be announced
  // yet.
  timer.Advance(499);
  EXPECT_TRUE(events.empty());
  timer.Advance(1);
  // The press raised the count from 4 to 5 before the record, and the panel is still hidden while
  // recording.
  const std::vector<std::string> expected = {"congratulate, timer stopped, cell 1 unlit", "record 5 no panel"};
  EXPECT_EQ(events, expected);
  EXPECT_EQ(window.congratulations, std::vector<std::string>{"お見事！クリアーです"});
  EXPECT_TRUE(window.startPanelVisible);
  EXPECT_FALSE(timer.running);
  EXPECT_EQ(state.moveCount, 5);
}

TEST_F(ClearDetectionTest, WhatIsNotAClear) {
  struct Case {
    const char* name;
    std::function<void()> act;
  };
  // In the first case the press on 13 lights 8, 12, 13, 14 and 18 before a tick can see the empty
  // board. In the other two the board is all off, and the visible panel alone prevents the clear.
  const Case cases[] = {
      {"a further press within 500 ms", [&] { moves.PressCell(1), timer.Advance(300), moves.PressCell(13); }},
      {"new game answered Yes before the tick", [&] { moves.PressCell(1), window.SetStartPanelVisible(true); }},
      {"all off under a visible start panel", [&] { state.board.Clear(), window.startPanelVisible = true, timer.Start(); }},
  };
  for (const Case& c : cases) {
    state.board = BoardFromRows({"##...", "#....", ".....", ".....", "....."});
    window.startPanelVisible = false;
    events.clear();
    c.act();
    timer.Advance(1000);
    EXPECT_TRUE(events.empty()) << c.name;
    EXPECT_FALSE(timer.running) << c.name;
  }
  // The window's list is not emptied between cases, so this one check covers them all.
  EXPECT_TRUE(window.congratulations.empty());
}

TEST_F(ClearDetectionTest, AFailedRecordLeavesThePanelHiddenAndTheNextAllOffTickCongratulatesAgain) {
  recordFails = true;
  state.board = BoardFromRows({"##...", "#....", ".....", ".....", "....."});
  moves.PressCell(1);
  // The error passes out through the tick. The timer was stopped before recording, so it does not
  // keep ticking afterwards.
  EXPECT_THROW(timer.Advance(500), std::runtime_error);
  EXPECT_FALSE(window.startPanelVisible);
  EXPECT_FALSE(timer.running);

  recordFails = false;
  moves.PressCell(25);
  // The second press undoes the first, so the board is all off again and the timer runs for
  // another tick.
  moves.PressCell(25);
  timer.Advance(500);
  // One message from the failed attempt and one from the retry.
  EXPECT_EQ(window.congratulations.size(), 2U);
  EXPECT_TRUE(window.startPanelVisible);
}

}  // namespace
}  // namespace vaxtorin
