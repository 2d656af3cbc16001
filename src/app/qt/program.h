// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Vaxtorin Team
// The program: its game state, its five windows created in a fixed order and kept to the end, and
// the wiring of every window to the handlers it drives.
#pragma once

#include <memory>
#include <string>

#include "puzzle/board.h"
#include "options/version_dialog.h"
#include "puzzle/generator.h"
#include "storage/data_folder.h"
#include "ui/qt_timer.h"

namespace vaxtorin {

class AboutDialog;
class AboutHandlers;
class BossMode;
class ControlWindow;
class HelpWindow;
class MainWindow;
class MainWindowHandlers;
class QtTrayIcon;
class RankWinHandlers;
class RankWindow;
class ToumeiDialog;
class Transparency;

// What the program takes from outside: its timers and its chance.
struct ProgramServices {
  TickingTimer& repaintTimer;    // Tim1
  TickingTimer& trayClickTimer;  // the wait that tells a single click on the icon from a double one
  int doubleClickMs;
  RandomSource& random;
  LinkOpener& links;  // the desktop's handler for the version dialog's link
  std::string linkAddress;  // what the link opens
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
  const DataFolder data_;
  ProgramServices services_;
  GameState state_;
  std::unique_ptr<MainWindow> mainWindow_;
  std::unique_ptr<AboutDialog> about_;
  std::unique_ptr<RankWindow> rankWin_;
  std::unique_ptr<ToumeiDialog> toumei_;
  std::unique_ptr<ControlWindow> controlWindow_;
  std::unique_ptr<QtTrayIcon> tray_;
  std::unique_ptr<HelpWindow> help_;
  std::unique_ptr<BossMode> bossMode_;
  std::unique_ptr<Transparency> transparency_;
  std::unique_ptr<RankWinHandlers> rankHandlers_;
  std::unique_ptr<AboutHandlers> aboutHandlers_;
  std::unique_ptr<MainWindowHandlers> handlers_;
};

}  // namespace vaxtorin
