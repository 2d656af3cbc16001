// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Vaxtorin Team
// Takes the README's screenshots of the real program (its windows' client areas) under a window manager: the start panel, a
// game in progress, the ranking, the version dialog and the transparency dialog.
// Run by scripts/screenshots on an Xvfb of its own; writes PNG files into the folder given.
#include <QGuiApplication>
#include <QImage>
#include <QPixmap>
#include <QProcess>
#include <QScreen>
#include <QTemporaryDir>
#include <QtTest>
#include <cstdio>

#include "game_process.h"
#include "program_ping.h"

using namespace vaxtorin::testing;

namespace {

// A window's client area, as the screen shows it, once the program has put the window at the
// desktop's centre and drawn it (it draws what the window shows before it answers the pings).
bool Shoot(ProgramPing& ping, const QString& window, const QString& file) {
  if (window.isEmpty() || !CentredByFrame(window) || !ping.Settled(window)) {
    std::printf("could not take %s: %s\n", qPrintable(file), window.isEmpty() ? "no window" : qPrintable(FramePlace(window)));
    return false;
  }
  const QRect area = ClientArea(window);
  const QPixmap shot = QGuiApplication::primaryScreen()->grabWindow(0, area.x(), area.y(), area.width(), area.height());
  const bool saved = shot.save(file);
  std::printf("%s %s\n", saved ? "wrote" : "could not write", qPrintable(file));
  return saved;
}

void Click(const QString& window, int x, int y, int button = 1) {
  Xdotool({"mousemove", "--window", window, QString::number(x), QString::number(y), "click", QString::number(button)});
}

}  // namespace

int main(int argc, char* argv[]) {
  QGuiApplication application(argc, argv);
  const QString out = argc > 1 ? QString::fromLocal8Bit(argv[1]) : QStringLiteral(".");
  QProcess manager;
  if (!StartWindowManager(manager)) return 1;
  QTemporaryDir dir;
  QProcess game;
  const QString main = StartGame(dir, game, "[Vaxtorin]\r\nStatus=2\r\nLevel0=4\r\nName0=Ann\r\n");
  if (main.isEmpty()) return 1;
  ProgramPing ping;
  bool ok = Shoot(ping, main, out + "/start-panel.png");

  Click(main, 100, 140);  // "ランキングを見る"
  const QString ranking = WindowTitled(QStringLiteral("ランキング"));
  ok = Shoot(ping, ranking, out + "/ranking.png") && ok;
  Click(ranking, 132, 316);  // "閉じる"
  ok = WaitFor([&] { return !VisibleWindows().contains(ranking); }) && ok;

  Click(main, 100, 172);  // "バージョン情報"
  const QString version = WindowTitled(QStringLiteral("バージョン情報"));
  ok = Shoot(ping, version, out + "/version.png") && ok;
  Click(version, 117, 116);  // "閉じる"
  ok = WaitFor([&] { return !VisibleWindows().contains(version); }) && ok;

  Click(main, 100, 60);  // "新規ゲーム開始"
  ok = WaitFor([&] { return ShowsBoard(main); }) && ok;
  Click(main, 100, 100);
  Click(main, 20, 180);
  // The presses taken in (their cells glow), then their glow over.
  ok = ping.Settled(main) && WaitFor([&] { return ShowsBoard(main); }) && ok;
  ok = Shoot(ping, main, out + "/game.png") && ok;

  // The cells' menu: オプション, then 透明度変更.
  ok = !OpenMenuAt(main, 60, 60).isEmpty() && ok;
  Xdotool({"key", "Down", "Down", "Down", "Down", "Right", "Down", "Down", "Down", "Return"});
  const QString transparency = WindowTitled(QStringLiteral("透明度変更"));
  ok = Shoot(ping, transparency, out + "/transparency.png") && ok;

  game.kill();
  game.waitForFinished();
  manager.kill();
  manager.waitForFinished();
  return ok ? 0 : 1;
}
