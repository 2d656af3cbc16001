// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Vaxtorin Team
// Vaxtorin's entry point: the application, the five windows, the event loop.
#include <QApplication>
#include <QLocale>
#include <QStyleHints>
#include <unistd.h>

#include <cstdio>
#include <string>
#include <utility>
#include <vector>

#include "about/qt/desktop_link_opener.h"
#include "app/command_line.h"
#include "app/platform_choice.h"
#include "app/qt/program.h"
#include "base/standard_output.h"
#include "files/data_folder.h"
#include "game/clock_random_source.h"
#include "options/hidden_copy.h"
#include "ui/qt_timer.h"
#include "ui/window_look.h"

#ifdef VAXTORIN_STARTUP_PROBE
#include "first_paint_probe.h"
#endif

int main(int argc, char* argv[]) {
  const vaxtorin::CommandLine line = vaxtorin::ReadCommandLine(std::vector<std::string>(argv, argv + argc));
  switch (line.action) {
    // An answer that could not be written (a full disk, a closed pipe) is a failure, said on stderr.
    case vaxtorin::CommandLine::Action::Help:
      std::fputs(vaxtorin::Usage().c_str(), stdout);
      return vaxtorin::FinishStandardOutput("vaxtorin") ? vaxtorin::kExitPlayed : vaxtorin::kExitFailed;
    case vaxtorin::CommandLine::Action::Version:
      std::fputs(vaxtorin::VersionText().c_str(), stdout);
      return vaxtorin::FinishStandardOutput("vaxtorin") ? vaxtorin::kExitPlayed : vaxtorin::kExitFailed;
    case vaxtorin::CommandLine::Action::Wrong:
      std::fprintf(stderr, "vaxtorin: 知らない引数です: %s\n%s", line.wrong.c_str(), vaxtorin::Usage().c_str());
      return vaxtorin::kExitWrongUsage;
    case vaxtorin::CommandLine::Action::Play: break;
  }
  // On a Wayland desktop the game runs through XWayland: window placement, the window's opacity and
  // the notification area's clicks behave as the game needs only there. Without XWayland it runs on
  // Qt's Wayland platform. A player's own choice of platform stays, and so does their input method.
  const vaxtorin::PlatformChoice choice = vaxtorin::ChoosePlatform(vaxtorin::ProcessEnvironment);
  if (choice.platform) qputenv("QT_QPA_PLATFORM", QByteArray::fromStdString(*choice.platform));
  if (choice.inputMethod) qputenv("QT_IM_MODULE", QByteArray::fromStdString(*choice.inputMethod));
  // Without a display the window system would abort the game: it says why, in one line.
  if (const auto reason = vaxtorin::NoDisplayReason(choice.platform, vaxtorin::ProcessEnvironment)) {
    std::fprintf(stderr, "vaxtorin: %s\n", reason->c_str());
    return vaxtorin::kExitNoDisplay;
  }
  const std::optional<std::string> programDir = vaxtorin::ProgramDir();
  // A distribution's install keeps nothing of the player's beside the program, for root too.
  vaxtorin::DataFolder data = vaxtorin::FindDataFolder(VAXTORIN_SYSTEM_LAYOUT ? std::nullopt : programDir);
  // Started again while a copy of the player's is hidden in boss mode on this display: that copy
  // comes back, and nothing new starts.
  vaxtorin::HiddenCopyPlace hiddenCopy = vaxtorin::HiddenCopyPlaceFor(
      data.settings.lockFolder, vaxtorin::ProcessEnvironment("XDG_RUNTIME_DIR"), vaxtorin::ProcessEnvironment("DISPLAY"));
  if (vaxtorin::CallHiddenCopyBack(hiddenCopy, ::geteuid())) return 0;
  // The game takes no other arguments, Qt's own options included.
  int qtArgc = argc > 0 ? 1 : 0;
  QApplication application(qtArgc, argv);
  vaxtorin::InstallQtTranslations(QLocale());
  QApplication::setApplicationName(QStringLiteral("Vaxtorin"));
  // The desktop ties the window (its class "Vaxtorin", from the name above) to the menu entry and its icon.
  QApplication::setDesktopFileName(QStringLiteral("local.vaxtorin.Vaxtorin"));
  // The main window's close ends the program, also while the window is hidden to the tray.
  QApplication::setQuitOnLastWindowClosed(false);
  QApplication::setFont(vaxtorin::GameFont());
  QApplication::setWindowIcon(vaxtorin::ProgramIcon());

  vaxtorin::QtTimer repaintTimer;
  vaxtorin::QtTimer trayClickTimer;
  vaxtorin::ClockRandomSource random;
  vaxtorin::DesktopLinkOpener links;
  vaxtorin::Program program(std::move(data),
                            {.repaintTimer = repaintTimer,
                             .trayClickTimer = trayClickTimer,
                             .doubleClickMs = QGuiApplication::styleHints()->mouseDoubleClickInterval(),
                             .random = random,
                             .links = links,
                             .linkAddress = programDir ? *programDir + VAXTORIN_HELP_FROM_PROGRAM : std::string(),
                             .hiddenCopy = std::move(hiddenCopy)});
#ifdef VAXTORIN_STARTUP_PROBE
  InstallFirstPaintProbe();
#endif
  program.ShowMainWindow();
  return QApplication::exec();
}
