// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Vaxtorin Team
// The program's game state, its five windows, and their wiring.
#include "app/qt/program.h"

#include "app/main_window_handlers.h"
#include "app/qt/cell_panel.h"
#include "app/qt/help_window.h"
#include "app/qt/main_window.h"
#include "options/boss_mode.h"
#include "options/qt/about_dialog.h"
#include "options/qt/toumei_dialog.h"
#include "options/qt/tray_icon.h"
#include "options/transparency.h"
#include "puzzle/qt/control_window.h"
#include "storage/qt/rank_window.h"
#include "ui/centring.h"
#include "ui/checkable_menu_item.h"
#include "ui/guarded.h"

namespace vaxtorin {

Program::Program(DataFolder data, ProgramServices services) : data_(std::move(data)), services_(std::move(services)) {
  // The five windows, in their order, and the notification-area icon.
  mainWindow_ = std::make_unique<MainWindow>();
  about_ = std::make_unique<AboutDialog>();
  rankWin_ = std::make_unique<RankWindow>();
  toumei_ = std::make_unique<ToumeiDialog>();
  controlWindow_ = std::make_unique<ControlWindow>();
  tray_ = std::make_unique<QtTrayIcon>();
  help_ = std::make_unique<HelpWindow>();  // its window is made when first asked for
  CellPanel::InstallAccessibility();
  InstallCheckableMenuItemAccessibility();

  // The handlers, each given the windows it drives.
  bossMode_ = std::make_unique<BossMode>(*mainWindow_, *mainWindow_, *tray_, services_.trayClickTimer, services_.doubleClickMs);
  transparency_ = std::make_unique<Transparency>(*mainWindow_, *toumei_);
  rankHandlers_ = std::make_unique<RankWinHandlers>(data_.settings, *rankWin_);
  aboutHandlers_ = std::make_unique<AboutHandlers>(services_.linkAddress, services_.links, *about_);
  handlers_ = std::make_unique<MainWindowHandlers>(state_, MainWindowParts{.window = *mainWindow_,
                                                                           .board = *mainWindow_,
                                                                           .timer = services_.repaintTimer,
                                                                           .newGame = *mainWindow_,
                                                                           .administrator = *controlWindow_,
                                                                           .passwordQuestion = *mainWindow_,
                                                                           .random = services_.random,
                                                                           .options = *mainWindow_,
                                                                           .ranking = *rankWin_,
                                                                           .nameQuestion = *mainWindow_,
                                                                           .version = *about_,
                                                                           .cursor = *mainWindow_,
                                                                           .help = *help_,
                                                                           .bossMode = *bossMode_,
                                                                           .transparency = *transparency_,
                                                                           .data = data_});

  // Every window gets its handlers, and every timer its tick.
  mainWindow_->SetHandlers(*handlers_);
  about_->SetHandlers(*aboutHandlers_);
  rankWin_->SetHandlers(*rankHandlers_);
  toumei_->SetHandlers(*transparency_);
  tray_->SetHandlers(*bossMode_);
  services_.repaintTimer.SetTickHandler([this] { handlers_->Tim1Timer(); });
  services_.trayClickTimer.SetTickHandler([this] { bossMode_->TrayClickIntervalPassed(); });

  // Every window exists: the stored options go in place. An error is shown and start-up goes on.
  Guarded([this] { handlers_->FormCreate(); });
}

Program::~Program() = default;

void Program::ShowMainWindow() {
  CentreByFrameWhenShown(mainWindow_.get());
  mainWindow_->show();
}

}  // namespace vaxtorin
