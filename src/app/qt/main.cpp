// Vaxtorin's entry point: the application, the five windows, the event loop.
#include <QApplication>
#include <QLocale>
#include <QStyleHints>

#include "app/qt/clock_random_source.h"
#include "app/qt/program.h"
#include "options/qt/about_dialog.h"
#include "storage/program_dir.h"
#include "ui/qt_timer.h"
#include "ui/window_look.h"

#ifdef VAXTORIN_STARTUP_PROBE
#include "first_paint_probe.h"
#endif

int main(int argc, char* argv[]) {
  // On a Wayland desktop the game runs through XWayland: window placement, the window's opacity and
  // the notification area's clicks behave as the game needs only there. A player's own choice of
  // platform stays.
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM") && !qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY") &&
      !qEnvironmentVariableIsEmpty("DISPLAY")) {
    qputenv("QT_QPA_PLATFORM", "xcb");
  }
  // The game takes no command-line arguments, Qt's own options included.
  int qtArgc = argc > 0 ? 1 : 0;
  QApplication application(qtArgc, argv);
  vaxtorin::InstallQtTranslations(QLocale());
  QApplication::setApplicationName(QStringLiteral("Vaxtorin"));
  // The main window's close ends the program, also while the window is hidden to the tray.
  QApplication::setQuitOnLastWindowClosed(false);
  QApplication::setFont(vaxtorin::GameFont());
  QApplication::setWindowIcon(vaxtorin::ProgramIcon());

  vaxtorin::QtTimer repaintTimer;
  vaxtorin::QtTimer trayClickTimer;
  vaxtorin::ClockRandomSource random;
  vaxtorin::DesktopLinkOpener links;
  vaxtorin::Program program(vaxtorin::ProgramDir(),
                            {.repaintTimer = repaintTimer,
                             .trayClickTimer = trayClickTimer,
                             .doubleClickMs = QGuiApplication::styleHints()->mouseDoubleClickInterval(),
                             .random = random,
                             .links = links});
#ifdef VAXTORIN_STARTUP_PROBE
  InstallFirstPaintProbe();
#endif
  program.ShowMainWindow();
  return QApplication::exec();
}
