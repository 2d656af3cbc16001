// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Vaxtorin Team
// The program: its game state and options, its main window made at start and its other windows
// when first used, all kept to the end, the handlers of each feature, and what every window's
// controls and events do: one table per window from control name to handler, checked at start, and
// one wiring function per window.
#pragma once

#include <memory>
#include <string>

#include "about/link_opener.h"
#include "base/control_handlers.h"
#include "files/data_folder.h"
#include "game/board.h"
#include "game/game_state.h"
#include "game/generator.h"
#include "options/hidden_copy.h"
#include "options/options_model.h"
#include "ui/qt_timer.h"

namespace vaxtorin {

class AdministratorLogin;
class AdministratorWindowOnFirstUse;
class BoardHandlers;
class BossMode;
class GameHandlers;
class HelpWindow;
class LoginBox;
class MainWindow;
class NameBox;
class Options;
class QtAdministratorWindow;
class QtBoardFileDialogs;
class QtRankingWindow;
class QtTransparencyDialog;
class QtShowAgainCalls;
class QtTrayIcon;
class QtVersionDialog;
class RankingHandlers;
class RankingWindowOnFirstUse;
class Transparency;
class TransparencyDialogOnFirstUse;
class VersionDialogHandlers;
class VersionDialogOnFirstUse;

// What the program takes from outside: its timers and its chance.
struct ProgramServices {
  TickingTimer& repaintTimer;    // Tim1
  TickingTimer& trayClickTimer;  // the wait that tells a single click on the icon from a double one
  int doubleClickMs;
  RandomSource& random;
  LinkOpener& links;  // the desktop's handler for the version dialog's link
  std::string linkAddress;  // what the link opens
  HiddenCopyPlace hiddenCopy;  // where a new copy calls this one back while it is hidden (hidden_copy.h)
};

class Program {
 public:
  // data: where the settings file lives and the board dialogs open.
  Program(DataFolder data, ProgramServices services);
  ~Program();
  Program(const Program&) = delete;
  Program& operator=(const Program&) = delete;

  // Shows the main window centred on the desktop, the start panel covering the board.
  void ShowMainWindow();

  const GameState& state() const { return state_; }

 private:
  // What each window's controls do, by name.
  ControlHandlers MainWindowControls();
  ControlHandlers RankingWindowControls();
  ControlHandlers VersionDialogControls();
  void WireMainWindow();
  // Run when each window is made.
  void WireRankingWindow(QtRankingWindow& window);
  void WireVersionDialog(QtVersionDialog& dialog);
  void WireTransparencyDialog(QtTransparencyDialog& dialog);
  void WireAdministratorWindow(QtAdministratorWindow& window);
  void WireTrayIcon();
  void WireTimers();

  const DataFolder data_;
  ProgramServices services_;
  GameState state_;
  OptionsModel options_;

  // The windows, in their order, and what the program shows besides.
  std::unique_ptr<MainWindow> mainWindow_;
  std::unique_ptr<VersionDialogOnFirstUse> versionDialog_;
  std::unique_ptr<RankingWindowOnFirstUse> rankingWindow_;
  std::unique_ptr<TransparencyDialogOnFirstUse> transparencyDialog_;
  std::unique_ptr<AdministratorWindowOnFirstUse> administratorWindow_;
  std::unique_ptr<QtTrayIcon> tray_;
  std::unique_ptr<QtShowAgainCalls> showAgainCalls_;
  std::unique_ptr<HelpWindow> help_;
  std::unique_ptr<NameBox> nameBox_;
  std::unique_ptr<LoginBox> loginBox_;
  std::unique_ptr<QtBoardFileDialogs> boardFileDialogs_;

  // The tables from control name to handler, one per window with controls, each checked against
  // its window's controls as the program is made (for the windows not made yet too).
  const ControlHandlers mainWindowControls_ = MainWindowControls();
  const ControlHandlers rankingWindowControls_ = RankingWindowControls();
  const ControlHandlers versionDialogControls_ = VersionDialogControls();

  // The handlers, feature by feature.
  std::unique_ptr<Options> optionHandlers_;
  std::unique_ptr<BossMode> bossMode_;
  std::unique_ptr<Transparency> transparency_;
  std::unique_ptr<RankingHandlers> ranking_;
  std::unique_ptr<GameHandlers> game_;
  std::unique_ptr<BoardHandlers> boards_;
  std::unique_ptr<AdministratorLogin> administratorLogin_;
  std::unique_ptr<VersionDialogHandlers> versionHandlers_;
};

}  // namespace vaxtorin
