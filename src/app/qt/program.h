// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Vaxtorin Team
// The program: its game state and options, its main window made at start and its other windows
// when first used, all kept to the end, the handlers of each feature, and what every window's
// controls and events do: one table per window from control name to handler, checked at start, and
// one wiring function per window.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "about/link_opener.h"
#include "base/control_handlers.h"
#include "base/on_first_use.h"
#include "files/data_folder.h"
#include "game/board.h"
#include "game/game_state.h"
#include "game/generator.h"
#include "options/hidden_copy.h"
#include "options/options_model.h"
#include "ui/qt_timer.h"

class QWidget;

namespace vaxtorin {

class AdministratorLogin;
class AdministratorWindow;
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
class RankingWindow;
class Transparency;
class TransparencyDialog;
class VersionDialog;
class VersionDialogHandlers;

// What the program takes from outside: its timers and its chance.
struct ProgramServices {
  TickingTimer& repaintTimer;    // Tim1
  TickingTimer& trayClickTimer;  // the wait that tells a single click on the icon from a double one
  int doubleClickMs;
  RandomSource& random;
  LinkOpener& links;  // the desktop's handler for the version dialog's link
  std::string linkAddress;  // what the link opens: the help page of `helpPage`'s language
  std::string helpPage = "help.html";  // the help's page in the desktop's language (base/desktop_language.h)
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
  // Every window but the main one, each as a way to have it made (and wired) without showing it:
  // what the tests check window by window, so that a new window is checked with the others.
  const std::vector<std::function<QWidget*()>>& windows() const { return windows_; }

 private:
  // A window made on first use: its holder, which the handlers use, made and wired by `wire` on
  // first use, and its place in windows(). One call per window.
  template <typename QtWindow, typename View>
  std::unique_ptr<OnFirstUse<View>> MadeOnFirstUse(void (Program::*wire)(QtWindow&));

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
  std::vector<std::function<QWidget*()>> windows_;
  std::unique_ptr<MainWindow> mainWindow_;
  std::unique_ptr<OnFirstUse<VersionDialog>> versionDialog_;
  std::unique_ptr<OnFirstUse<RankingWindow>> rankingWindow_;
  std::unique_ptr<OnFirstUse<TransparencyDialog>> transparencyDialog_;
  std::unique_ptr<OnFirstUse<AdministratorWindow>> administratorWindow_;
  std::unique_ptr<GeneratorMarksView> administratorMarks_;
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
