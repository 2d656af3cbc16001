// The program's game state and its five windows.
#include "app/qt/program.h"

#include <QGuiApplication>
#include <QScreen>

#include "app/qt/main_window.h"
#include "options/qt/about_dialog.h"
#include "options/qt/toumei_dialog.h"
#include "puzzle/qt/control_window.h"
#include "storage/program_dir.h"
#include "storage/qt/rank_window.h"

namespace vaxtorin {

Program::Program(std::string dir) : programDir(std::move(dir)) {
  mainForm = std::make_unique<MainWindow>(*this, random);
  about = std::make_unique<AboutDialog>();
  rankWin = std::make_unique<RankWindow>(SettingsPath(programDir));
  toumei = std::make_unique<ToumeiDialog>();
  controlWindow = std::make_unique<ControlWindow>();
}

Program::~Program() = default;

void Program::ShowMainWindow() {
  if (const QScreen* screen = QGuiApplication::primaryScreen()) {
    QRect placed = mainForm->frameGeometry();
    placed.moveCenter(screen->availableGeometry().center());
    mainForm->move(placed.topLeft());
  }
  mainForm->show();
}

}  // namespace vaxtorin
