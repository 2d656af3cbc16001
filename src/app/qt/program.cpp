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
  versionDialog_ = std::make_unique<VersionDialogOnFirstUse>([this](QtVersionDialog& d) { WireVersionDialog(d); });
  rankingWindow_ = std::make_unique<RankingWindowOnFirstUse>([this](QtRankingWindow& w) { WireRankingWindow(w); });
  transparencyDialog_ =
      std::make_unique<TransparencyDialogOnFirstUse>([this](QtTransparencyDialog& d) { WireTransparencyDialog(d); });
  administratorWindow_ =
      std::make_unique<AdministratorWindowOnFirstUse>([this](QtAdministratorWindow& w) { WireAdministratorWindow(w); });
  tray_ = std::make_unique<QtTrayIcon>();
  showAgainCalls_ = std::make_unique<QtShowAgainCalls>(services_.hiddenCopyName, ::geteuid());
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
                                         services_.random, *administratorWindow_,
                                         [this](MoveCount count, std::int32_t level) { ranking_->RecordBestScore(count, level); });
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

void Program::WireMainWindow() {
  MainWindow* w = mainWindow_.get();
  // The start panel.
  On(w, &MainWindow::NewGameBtnClick, [this] { game_->NewGameBtnClick(); });
  On(w, &MainWindow::TudukiClick, [this] { boards_->TudukiClick(); });
  On(w, &MainWindow::ShowRankClick, [this] { ranking_->ShowRankClick(); });
  On(w, &MainWindow::ShowVerClick, [this] { versionHandlers_->ShowVerClick(); });
  // The board and the keys.
  On(&w->board(), &BoardPanel::PanelClick, [this](int cell) { game_->PanelClick(cell); });
  On(w, &MainWindow::FormKeyDown, [this](const KeyPress& press) { game_->FormKeyDown(press, options_.bossMode); });
  On(w, &MainWindow::FormKeyDown, [this](const KeyPress& press) { administratorLogin_->FormKeyDown(press); });
  On(w, &MainWindow::FormKeyDown, [this](const KeyPress& press) { bossMode_->FormKeyPress(press); });
  On(w, &MainWindow::HelpClick, [this] { help_->ShowHelp(); });
  // The cells' menu.
  On(w, &MainWindow::Pat1Click, [this] { game_->Pat1Click(); });
  On(w, &MainWindow::LoadClick, [this] { boards_->LoadClick(); });
  On(w, &MainWindow::SaveClick, [this] { boards_->SaveClick(); });
  On(w, &MainWindow::joshiClick, [this] { bossMode_->joshiClick(); });
  On(w, &MainWindow::ClearClick, [this] { transparency_->ClearClick(); });
  On(w, &MainWindow::NonClearClick, [this] { transparency_->NonClearClick(); });
  On(w, &MainWindow::ClearValueClick, [this] { transparency_->ClearValueClick(); });
  On(w, &MainWindow::MigiClick, [this] { optionHandlers_->PlaceMoveCount(MoveCountAlignment::Right); });
  On(w, &MainWindow::ManakaClick, [this] { optionHandlers_->PlaceMoveCount(MoveCountAlignment::Centre); });
  On(w, &MainWindow::HidariClick, [this] { optionHandlers_->PlaceMoveCount(MoveCountAlignment::Left); });
  On(w, &MainWindow::RankClick, [this] { ranking_->RankClick(); });
  On(w, &MainWindow::About1Click, [this] { versionHandlers_->About1Click(); });
  On(w, &MainWindow::Exit1Click, [this] { game_->Exit1Click(); });
  // Closing: asked while a game is in progress, then the options are stored.
  On(w, &MainWindow::FormCloseQuery, [this](bool& canClose) { canClose = game_->FormCloseQuery(); });
  On(w, &MainWindow::FormClose, [this] { optionHandlers_->Store(); });
}

void Program::WireRankingWindow(QtRankingWindow& window) {
  On(&window, &QtRankingWindow::ClearClick, [this] { ranking_->ClearClick(); });
  On(&window, &QtRankingWindow::CloseBtnClick, [this] { ranking_->CloseBtnClick(); });
}

void Program::WireVersionDialog(QtVersionDialog& dialog) {
  On(&dialog, &QtVersionDialog::Button1Click, [this] { versionHandlers_->Button1Click(); });
  On(&dialog, &QtVersionDialog::URLLabel1Click, [this] { versionHandlers_->URLLabel1Click(); });
}

void Program::WireTransparencyDialog(QtTransparencyDialog& dialog) {
  On(&dialog, &QtTransparencyDialog::FormShow, [this] { transparency_->FormShow(); });
  On(&dialog, &QtTransparencyDialog::ToumeidoChange, [this](int position) { transparency_->ToumeidoChange(position); });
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
  services_.repaintTimer.SetTickHandler([this] { game_->Tim1Timer(); });
  services_.trayClickTimer.SetTickHandler([this] { bossMode_->TrayClickIntervalPassed(); });
}

}  // namespace vaxtorin
