// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Vaxtorin Team
// The real program for end-to-end tests: a copy in a folder of its own (so that its settings file
// stays out of the build), started on the test's X server, and the tools that drive it.
#pragma once

#include <QDeadlineTimer>
#include <QFile>
#include <QGuiApplication>
#include <QImage>
#include <QMap>
#include <QScreen>
#include <QProcess>
#include <QRect>
#include <QTemporaryDir>
#include <QtTest>
#include <array>
#include <bitset>
#include <chrono>
#include <climits>
#include <functional>
#include <optional>

#include "ceiling.h"

namespace vaxtorin::testing {

inline QString RunTool(const QString& program, const QStringList& arguments) {
  QProcess tool;
  tool.start(program, arguments);
  tool.waitForFinished(CeilingMs());
  return QString::fromUtf8(tool.readAllStandardOutput()).trimmed();
}

inline QString Xdotool(const QStringList& arguments) { return RunTool(QStringLiteral("xdotool"), arguments); }

// Where a window's client area stands on the screen (xwininfo's absolute position: xdotool's
// adds the frame's offset once more).
inline QRect ClientArea(const QString& window) {
  const QString info = RunTool(QStringLiteral("xwininfo"), {"-id", window});
  const auto field = [&](const char* name) {
    return info.section(QString::fromLatin1(name), 1).section('\n', 0, 0).trimmed().toInt();
  };
  return {field("Absolute upper-left X:"), field("Absolute upper-left Y:"), field("Width:"), field("Height:")};
}

// The program's visible windows (the main window, its menus, dialogs and boxes).
inline QStringList VisibleWindows() {
  return Xdotool({"search", "--onlyvisible", "--classname", "vaxtorin"}).split('\n', Qt::SkipEmptyParts);
}

// Waits until `condition` holds, looking again every 50 ms, up to the ceiling (or `ms`, when
// less); whether it held.
inline bool WaitFor(const std::function<bool()>& condition, int ms = INT_MAX) {
  QDeadlineTimer end(std::min(ms, CeilingMs()));
  while (!condition()) {
    if (end.hasExpired()) return false;
    QTest::qWait(50);
  }
  return true;
}

// Waits for a visible window of the program that is not among `before` (what an action opens), and
// returns it; nothing when none came before the ceiling (or `ms`).
inline QString NewWindow(const QStringList& before, int ms = INT_MAX) {
  QString found;
  WaitFor(
      [&] {
        for (const QString& window : VisibleWindows()) {
          if (!before.contains(window)) found = window;
        }
        return !found.isEmpty();
      },
      ms);
  return found;
}

// The colours the screen shows at the 25 cells' centres of the main window `window`.
inline std::array<QColor, 25> CellColours(const QString& window) {
  const QRect area = ClientArea(window);
  const QImage screen =
      QGuiApplication::primaryScreen()->grabWindow(0, area.x(), area.y(), area.width(), area.height()).toImage();
  std::array<QColor, 25> colours;
  for (int cell = 0; cell < 25; ++cell) colours[static_cast<std::size_t>(cell)] = screen.pixelColor(20 + 40 * (cell % 5), 20 + 40 * (cell / 5));
  return colours;
}
inline const QColor kLit(255, 255, 208);
inline const QColor kUnlit(208, 208, 255);
inline const QColor kHighlight(255, 208, 208);
// Whether every cell shows its state (not the glow of a press, nor the start panel).
inline bool ShowsBoard(const QString& window) {
  for (const QColor& colour : CellColours(window)) {
    if (colour != kLit && colour != kUnlit) return false;
  }
  return true;
}

// What the cells show, for a failure's message: each colour seen and on how many cells.
inline QString CellsSeen(const QString& window) {
  QMap<QString, int> seen;
  for (const QColor& colour : CellColours(window)) ++seen[colour.name()];
  QStringList parts;
  for (auto it = seen.cbegin(); it != seen.cend(); ++it) parts << QStringLiteral("%1 on %2").arg(it.key()).arg(it.value());
  return QStringLiteral("the cells show ") + parts.join(QStringLiteral(", "));
}

using Cells = std::array<bool, 25>;

// Which cells the screen shows lit; nothing while any shows another colour (the glow of a press,
// or the start panel).
inline std::optional<Cells> BoardShown(const QString& window) {
  const std::array<QColor, 25> colours = CellColours(window);
  Cells lit{};
  for (int cell = 0; cell < 25; ++cell) {
    const QColor& shown = colours[static_cast<std::size_t>(cell)];
    if (shown != kLit && shown != kUnlit) return std::nullopt;
    lit[static_cast<std::size_t>(cell)] = shown == kLit;
  }
  return lit;
}

// The presses that switch a board off: Gaussian elimination over GF(2), one row per cell.
inline std::optional<Cells> Solve(const Cells& lit) {
  std::array<std::bitset<26>, 25> rows{};
  for (int cell = 0; cell < 25; ++cell) {
    const int r = cell / 5, c = cell % 5;
    for (const auto& [dr, dc] : {std::pair{0, 0}, {-1, 0}, {1, 0}, {0, -1}, {0, 1}}) {
      if (r + dr >= 0 && r + dr < 5 && c + dc >= 0 && c + dc < 5) rows[static_cast<std::size_t>(cell)][static_cast<std::size_t>((r + dr) * 5 + c + dc)] = true;
    }
    rows[static_cast<std::size_t>(cell)][25] = lit[static_cast<std::size_t>(cell)];
  }
  std::array<int, 25> pivotOf{};
  pivotOf.fill(-1);
  std::size_t row = 0;
  for (std::size_t column = 0; column < 25 && row < 25; ++column) {
    std::size_t found = row;
    while (found < 25 && !rows[found][column]) ++found;
    if (found == 25) continue;
    std::swap(rows[found], rows[row]);
    for (std::size_t other = 0; other < 25; ++other) {
      if (other != row && rows[other][column]) rows[other] ^= rows[row];
    }
    pivotOf[column] = static_cast<int>(row++);
  }
  for (std::size_t rest = row; rest < 25; ++rest) {
    if (rows[rest][25]) return std::nullopt;  // not solvable
  }
  Cells presses{};
  for (std::size_t column = 0; column < 25; ++column) {
    if (pivotOf[column] >= 0) presses[column] = rows[static_cast<std::size_t>(pivotOf[column])][25];
  }
  return presses;
}

// Starts a window manager and waits until it has taken charge (a window mapped while it sets
// itself up can be lost).
inline bool StartWindowManager(QProcess& manager) {
  manager.start(QStringLiteral("openbox"), {"--sm-disable"});
  return manager.waitForStarted() &&
         WaitFor([] { return RunTool(QStringLiteral("xprop"), {"-root", "_NET_SUPPORTED"}).contains("_NET_ACTIVE_WINDOW"); });
}

// The program's visible window of this title, once there is one; nothing when none comes.
inline QString WindowTitled(const QString& title) {
  QString found;
  WaitFor([&] {
    for (const QString& window : VisibleWindows()) {
      if (Xdotool({"getwindowname", window}) == title) found = window;
    }
    return !found.isEmpty();
  });
  return found;
}

// A window's frame on the screen, once the window manager has framed it: its client area and the
// frame's extents; nothing when it has none.
inline QRect Frame(const QString& window) {
  QStringList extents;
  if (!WaitFor([&] {
        extents = RunTool(QStringLiteral("xprop"), {"-id", window, "_NET_FRAME_EXTENTS"}).section(QStringLiteral("= "), 1).split(QStringLiteral(", "));
        return extents.size() == 4;
      })) {
    return {};
  }
  return ClientArea(window).adjusted(-extents[0].toInt(), -extents[2].toInt(), extents[1].toInt(), extents[3].toInt());
}

// Whether the window's frame stands at the centre of the desktop (to a pixel or two), waiting for the
// program to put it there.
inline bool CentredByFrame(const QString& window) {
  const QPoint centre = QGuiApplication::primaryScreen()->availableGeometry().center();
  return WaitFor([&] { return (Frame(window).center() - centre).manhattanLength() <= 2; });
}

// Where a window's frame stands against the desktop's centre, for a failure's message.
inline QString FramePlace(const QString& window) {
  const QRect frame = Frame(window);
  const QPoint centre = QGuiApplication::primaryScreen()->availableGeometry().center();
  return QStringLiteral("frame %1,%2 %3x%4 (client %5,%6), centre %7,%8 against the desktop's %9,%10")
      .arg(frame.x()).arg(frame.y()).arg(frame.width()).arg(frame.height())
      .arg(ClientArea(window).x()).arg(ClientArea(window).y())
      .arg(frame.center().x()).arg(frame.center().y()).arg(centre.x()).arg(centre.y());
}

// Closes a window as its title bar's close button does (the window manager's Alt+F4).
inline void CloseByWindowManager(const QString& window) {
  Xdotool({"windowactivate", "--sync", window});
  Xdotool({"key", "--clearmodifiers", "alt+F4"});
}

// A settings or board file's plain text.
inline QByteArray ReadPlain(const QString& path) {
  QFile file(path);
  if (!file.open(QIODevice::ReadOnly)) return {};
  QByteArray bytes = file.readAll();
  for (char& c : bytes) c = static_cast<char>(static_cast<unsigned char>(c) ^ 0xA5);
  return bytes;
}

// Starts a copy of the program in `dir` (with a settings file of this plain text, when given, and
// these command-line arguments) and returns its main window's id, or nothing when no window came.
inline QString StartGame(const QTemporaryDir& dir, QProcess& game, const QByteArray& settings = {},
                         const QStringList& arguments = {}) {
  const QString binary = dir.filePath(QStringLiteral("vaxtorin"));
  if (!QFile::copy(QStringLiteral(VAXTORIN_BINARY), binary)) return {};
  if (!settings.isEmpty()) {
    QByteArray scrambled = settings;
    for (char& c : scrambled) c = static_cast<char>(static_cast<unsigned char>(c) ^ 0xA5);
    QFile file(dir.filePath(QStringLiteral("Settings.ini")));
    if (!file.open(QIODevice::WriteOnly) || file.write(scrambled) != scrambled.size()) return {};
  }
  QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
  environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("xcb"));
  game.setProcessEnvironment(environment);
  game.start(binary, arguments);
  if (!game.waitForStarted(CeilingMs())) return {};
  QString window;
  WaitFor([&] { return !(window = Xdotool({"search", "--onlyvisible", "--name", "^Vaxtorin$"}).section('\n', 0, 0)).isEmpty(); });
  return window;
}

}  // namespace vaxtorin::testing
