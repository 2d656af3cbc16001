// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Vaxtorin Team
// The main window's handlers on recording fakes, with the tick driven by the fake timer.
#pragma once

#include <string>

#include "app/main_window_handlers.h"
#include "fakes.h"

namespace vaxtorin::testing {

// Builds the main window's handlers on fakes that tests can set and read directly, with nothing
// drawn and no real time passing. A test calls a method of `form`, advances `timer` to let the
// tick run, then looks at `state` and the fakes. The same fake window serves as window, new game
// and options part, and boss mode and transparency act on it too, so what one handler changes the
// others see.
struct FormFixture {
  // The settings file and the board dialogs in `dataDir` (with its trailing '/').
  explicit FormFixture(const std::string& dataDir)
      : form(state, MainWindowParts{.window = window,
                                  .board = board,
                                  .timer = timer,
                                  .newGame = window,
                                  .administrator = administrator,
                                  .passwordQuestion = login,
                                  .random = random,
                                  .options = window,
                                  .ranking = ranking,
                                  .nameQuestion = names,
                                  .version = version,
                                  .cursor = cursor,
                                  .help = help,
                                  .bossMode = bossMode,
                                  .transparency = transparency,
                                  .data = {dataDir, FileLocation(dataDir + "Settings.ini")}}) {
    // The callback holds this fixture's address, so the fixture must stay where it was built and
    // not be copied or moved.
    timer.onTick = [this] { form.Tim1Timer(); };
  }

  GameState state;
  FakeMainWindow window;
  FakeBoardView board;
  FakeTimer timer;
  ScriptedRandom random;
  FakeRankingView ranking;
  FakeNameQuestion names;
  FakeVersionDialog version;
  FakeCursorView cursor;
  FakeHelpView help;
  FakeAdministratorWindow administrator;
  FakePasswordQuestion login;
  FakeBossModeWindow bossWindow;
  FakeTrayIcon tray;
  FakeTransparencyDialog transparencyDialog;
  // Boss mode has a timer of its own, so advancing the game's clock does not run it.
  FakeTimer trayClickTimer;
  BossMode bossMode{window, bossWindow, tray, trayClickTimer, 400};
  Transparency transparency{window, transparencyDialog};
  // Stays the last member: members are built in the order they are declared, and this one takes
  // the state, the fakes, boss mode and transparency above it. It is also destroyed first, while
  // they still exist.
  MainWindowHandlers form;
};

}  // namespace vaxtorin::testing
