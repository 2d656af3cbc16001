// The main window's handlers on recording fakes, with the tick driven by the fake timer.
#pragma once

#include <string>

#include "app/main_form.h"
#include "fakes.h"

namespace vaxtorin::testing {

struct FormFixture {
  explicit FormFixture(std::string programDir)
      : form(state, MainFormParts{window, board, timer, window, random, window, ranking, names, std::move(programDir)}) {
    timer.onTick = [this] { form.Tim1Timer(); };
  }

  GameState state;
  FakeMainWindow window;
  FakeBoardView board;
  FakeTimer timer;
  ScriptedRandom random;
  FakeRankingView ranking;
  FakeNameQuestion names;
  MainForm form;
};

}  // namespace vaxtorin::testing
