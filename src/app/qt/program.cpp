// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Vaxtorin Team
// The program: its windows, its handlers and their wiring.
#include "app/qt/program.h"

#include <unistd.h>

#include "about/qt/help_window.h"
#include "about/qt/version_dialog.h"
#include "about/version_dialog.h"
#include "admin/administrator.h"
#include "admin/qt/administrator_window.h"
#include "admin/qt/login_box.h"
#include "app/qt/level_list.h"
#include "app/qt/main_window.h"
#include "boards/board_handlers.h"
#include "boards/qt/board_file_dialogs.h"
#include "game/game_handlers.h"
#include "game/qt/board_panel.h"
#include "game/qt/cell_panel.h"
#include "options/boss_mode.h"
#include "options/options.h"
#include "options/qt/show_again_calls.h"
#include "options/qt/transparency_dialog.h"
#include "options/qt/tray_icon.h"
#include "options/transparency.h"
#include "ranking/qt/name_box.h"
#include "ranking/qt/ranking_window.h"
#include "ranking/ranking.h"
#include "ui/centring.h"
#include "ui/compositor_placement.h"
#include "ui/accessible_roles.h"
#include "ui/guarded.h"
#include "ui/secret_fields.h"

namespace vaxtorin {
namespace {

// A window's signal runs a handler, through the application's error handler.
template <typename Window, typename Signal, typename Handler>
void On(Window* window, Signal signal, Handler handler) {
  GuardedConnect(window, signal, window, std::move(handler));
}

}  // namespace

Program::Program(DataFolder data, ProgramServices services) : data_(std::move(data)), services_(std::move(services)) {
  // What screen readers are told of the windows, before any window can tell them anything.
  CellPanel::InstallAccessibility();
  InstallWindowAndPanelRoles();
  LevelList::InstallAccessibility();
  InstallSecretFieldGuard();
  // The five windows, in their order (all but the main window made when first used), and what the
  // program shows besides.
  mainWindow_ = std::make_unique<MainWindow>();
  // Where the compositor places every window, it places a dialog over the game only as its child.
  if (CompositorPlacesWindows()) GiveDialogsTheMainWindowAsParent(mainWindow_.get());
  versionDialog_ = std::make_unique<VersionDialogOnFirstUse>([this](QtVersionDialog& d) { WireVersionDialog(d); });
  rankingWindow_ = std::make_unique<RankingWindowOnFirstUse>([this](QtRankingWindow& w) { WireRankingWindow(w); });
  transparencyDialog_ =
      std::make_unique<TransparencyDialogOnFirstUse>([this](QtTransparencyDialog& d) { WireTransparencyDialog(d); });
  administratorWindow_ =
      std::make_unique<AdministratorWindowOnFirstUse>([this](QtAdministratorWindow& w) { WireAdministratorWindow(w); });
  tray_ = std::make_unique<QtTrayIcon>();
  showAgainCalls_ = std::make_unique<QtShowAgainCalls>(services_.hiddenCopy, ::geteuid());
  help_ = std::make_unique<HelpWindow>();  // its window is made when first asked for
  nameBox_ = std::make_unique<NameBox>();
  loginBox_ = std::make_unique<LoginBox>();
  boardFileDialogs_ = std::make_unique<QtBoardFileDialogs>(mainWindow_.get());

  // The handlers, each given the few things it drives.
  optionHandlers_ = std::make_unique<Options>(options_, *mainWindow_, data_.settings);
  bossMode_ = std::make_unique<BossMode>(options_, *mainWindow_, *mainWindow_, *tray_, *showAgainCalls_,
                                         services_.trayClickTimer, services_.doubleClickMs);
  transparency_ = std::make_unique<Transparency>(options_, *mainWindow_, *transparencyDialog_);
  ranking_ = std::make_unique<RankingHandlers>(data_.settings, *rankingWindow_, *nameBox_);
  game_ = std::make_unique<GameHandlers>(state_, *mainWindow_, mainWindow_->board(), services_.repaintTimer,
                                         services_.random, *administratorWindow_, *ranking_);
  boards_ = std::make_unique<BoardHandlers>(state_, *game_, *mainWindow_, *boardFileDialogs_, data_);
  administratorLogin_ = std::make_unique<AdministratorLogin>(data_.settings, *loginBox_, *administratorWindow_);
  versionHandlers_ = std::make_unique<VersionDialogHandlers>(services_.linkAddress, services_.links, *versionDialog_);

  WireMainWindow();
  WireTrayIcon();
  WireTimers();

  // The main window exists: it shows its laid-out options, then the stored ones go in place and
  // the board is cleared. An error is shown and start-up goes on.
  optionHandlers_->ShowAll();
  Guarded([this] {
    optionHandlers_->LoadStored();
    state_.board.Clear();
  });
}

Program::~Program() = default;

void Program::ShowMainWindow() {
  CentreByFrameWhenShown(mainWindow_.get());
  mainWindow_->show();
}

ControlHandlers Program::MainWindowControls() {
  using enum MoveCountAlignment;
  return {"MainForm",
          MainWindow::ControlNames(),
          {
              // The start panel.
              {"NewGameBtn", [this] { game_->StartNewGame(); }},
              {"Tuduki", [this] { boards_->Continue(); }},
              {"ShowRank", [this] { ranking_->Show(); }},
              {"ShowVer", [this] { versionHandlers_->Show(); }},
              // The cells' menu.
              {"NerGame", [this] { game_->BackToStartAfterYes(); }},
              {"Load", [this] { boards_->LoadAfterYes(); }},
              {"Save", [this] { boards_->Save(); }},
              {"joshi", [this] { bossMode_->Toggle(); }},
              {"Clear", [this] { transparency_->TurnOn(); }},
              {"NonClear", [this] { transparency_->TurnOff(); }},
              {"ClearValue", [this] { transparency_->ShowLevelDialog(); }},
              {"Migi", [this] { optionHandlers_->PlaceMoveCount(Right); }},
              {"Manaka", [this] { optionHandlers_->PlaceMoveCount(Centre); }},
              {"Hidari", [this] { optionHandlers_->PlaceMoveCount(Left); }},
              {"Rank", [this] { ranking_->Show(); }},
              {"About1", [this] { versionHandlers_->Show(); }},
              {"Exit1", [this] { game_->CloseWindow(); }},
              // F1.
              {"Help", [this] { help_->ShowHelp(); }},
          }};
}

ControlHandlers Program::RankingWindowControls() {
  return {"RankWin",
          QtRankingWindow::ControlNames(),
          {
              {"Clear", [this] { ranking_->ResetAfterYes(); }},
              {"CloseBtn", [this] { ranking_->Close(); }},
          }};
}

ControlHandlers Program::VersionDialogControls() {
  return {"About",
          QtVersionDialog::ControlNames(),
          {
              {"Button1", [this] { versionHandlers_->Close(); }},
              {"URLLabel1", [this] { versionHandlers_->OpenLink(); }},
          }};
}

void Program::WireMainWindow() {
  MainWindow* w = mainWindow_.get();
  On(w, &MainWindow::ControlUsed, [this](const char* control) { mainWindowControls_.Run(control); });
  // The board and the keys.
  On(&w->board(), &BoardPanel::PanelClick, [this](int cell) { game_->PressCell(cell); });
  On(w, &MainWindow::FormKeyDown, [this](const KeyPress& press) { game_->KeyDown(press, options_.bossMode); });
  On(w, &MainWindow::FormKeyDown, [this](const KeyPress& press) { administratorLogin_->KeyDown(press); });
  On(w, &MainWindow::FormKeyDown, [this](const KeyPress& press) { bossMode_->KeyPressed(press); });
  // Closing: asked while a game is in progress, then the options are stored.
  On(w, &MainWindow::FormCloseQuery, [this](bool& canClose) { canClose = game_->MayClose(); });
  On(w, &MainWindow::FormClose, [this] { optionHandlers_->Store(); });
}

void Program::WireRankingWindow(QtRankingWindow& window) {
  On(&window, &QtRankingWindow::ControlUsed, [this](const char* control) { rankingWindowControls_.Run(control); });
}

void Program::WireVersionDialog(QtVersionDialog& dialog) {
  On(&dialog, &QtVersionDialog::ControlUsed, [this](const char* control) { versionDialogControls_.Run(control); });
}

void Program::WireTransparencyDialog(QtTransparencyDialog& dialog) {
  On(&dialog, &QtTransparencyDialog::FormShow, [this] { transparency_->PutLevelOnSlider(); });
  On(&dialog, &QtTransparencyDialog::ToumeidoChange, [this](int position) { transparency_->SetLevel(position); });
}

void Program::WireAdministratorWindow(QtAdministratorWindow& window) {
  // Closed, it gives the keyboard back to the game, as a dialog gives it back to its owner.
  On(&window, &QtAdministratorWindow::Closed, [w = mainWindow_.get()] {
    if (w->isVisible()) w->activateWindow();
  });
}

void Program::WireTrayIcon() {
  On(tray_.get(), &QtTrayIcon::TrayMouseClick, [this] { bossMode_->TrayMouseClick(); });
  On(tray_.get(), &QtTrayIcon::TrayButtonReleased, [this] { bossMode_->TrayButtonReleased(); });
  On(tray_.get(), &QtTrayIcon::TrayAreaGone, [this] { bossMode_->TrayAreaGone(); });
  On(showAgainCalls_.get(), &QtShowAgainCalls::CalledBack, [this] { bossMode_->CalledBack(); });
}

void Program::WireTimers() {
  services_.repaintTimer.SetTickHandler([this] { game_->RepaintAndLookForAClear(); });
  services_.trayClickTimer.SetTickHandler([this] { bossMode_->TrayClickIntervalPassed(); });
}

}  // namespace vaxtorin
