// Vaxtorin's entry point: the application, the five windows, the event loop.
#include <QApplication>

#include "app/qt/main_window.h"
#include "app/qt/program.h"
#include "app/qt/qt_support.h"
#include "storage/program_dir.h"

#ifdef VAXTORIN_STARTUP_PROBE
#include "first_paint_probe.h"
#endif

int main(int argc, char* argv[]) {
  QApplication application(argc, argv);
  QApplication::setApplicationName(QStringLiteral("Vaxtorin"));
  // The main window's close ends the program, also while the window is hidden to the tray.
  QApplication::setQuitOnLastWindowClosed(false);
  QApplication::setFont(vaxtorin::GameFont());

  vaxtorin::Program program(vaxtorin::ProgramDir());
#ifdef VAXTORIN_STARTUP_PROBE
  InstallFirstPaintProbe(program.mainForm.get());
#endif
  program.ShowMainWindow();
  return QApplication::exec();
}
