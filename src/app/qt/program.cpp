// The program's game state, its five windows, and their wiring.
#include "app/qt/program.h"

#include <QGuiApplication>
#include <QScreen>

#include "app/main_form.h"
#include "app/qt/main_window.h"
#include "options/boss_mode.h"
#include "options/qt/about_dialog.h"
#include "options/qt/toumei_dialog.h"
#include "options/qt/tray_icon.h"
#include "options/transparency.h"
#include "puzzle/qt/control_window.h"
#include "storage/program_dir.h"
#include "storage/qt/rank_window.h"
#include "ui/guarded.h"

namespace vaxtorin {

Program::Program(std::string programDir, ProgramServices services)
    : programDir_(std::move(programDir)), services_(services) {
  mainWindow_ = std::make_unique<MainWindow>();
  about_ = std::make_unique<AboutDialog>(LinkAddress(programDir_), services_.links);
  rankWin_ = std::make_unique<RankWindow>(SettingsPath(programDir_));
  toumei_ = std::make_unique<ToumeiDialog>();
  controlWindow_ = std::make_unique<ControlWindow>();
  tray_ = std::make_unique<QtTrayIcon>(services_.trayClickTimer, services_.doubleClickMs);

  bossMode_ = std::make_unique<BossMode>(*mainWindow_, *mainWindow_, *tray_);
  transparency_ = std::make_unique<Transparency>(*mainWindow_, *toumei_);
  handlers_ = std::make_unique<MainForm>(state_, MainFormParts{.window = *mainWindow_,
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
                                                               .bossMode = *bossMode_,
                                                               .transparency = *transparency_,
                                                               .programDir = programDir_});

  mainWindow_->Bind(*handlers_);
  services_.repaintTimer.SetTickHandler([this] { handlers_->Tim1Timer(); });
  toumei_->SetHandlers({.formShow = [this] { transparency_->FormShow(); },
                        .toumeidoChange = [this](int position) { transparency_->ToumeidoChange(position); }});
  tray_->SetHandlers({.singleClick = [this] { bossMode_->TrayMouseClick(); },
                      .areaGone = [this] { bossMode_->TrayAreaGone(); }});

  // Every window exists: the stored options go in place. An error is shown and start-up goes on.
  Guarded([this] { handlers_->FormCreate(); });
}

Program::~Program() = default;

void Program::ShowMainWindow() {
  if (const QScreen* screen = QGuiApplication::primaryScreen()) {
    QRect placed = mainWindow_->frameGeometry();
    placed.moveCenter(screen->availableGeometry().center());
    mainWindow_->move(placed.topLeft());
  }
  mainWindow_->show();
}

}  // namespace vaxtorin
