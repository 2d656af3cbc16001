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

using namespace vaxtorin::testing;

namespace {

// A window's client area, as the screen shows it.
bool Shoot(const QString& window, const QString& file) {
  QTest::qWait(400);
  const QRect area = ClientArea(window);
  const QPixmap shot = QGuiApplication::primaryScreen()->grabWindow(0, area.x(), area.y(), area.width(), area.height());
  const bool saved = shot.save(file);
  std::printf("%s %s\n", saved ? "wrote" : "could not write", qPrintable(file));
  return saved;
}

QString WaitForWindow(const QString& title) {
  return Xdotool({"search", "--sync", "--onlyvisible", "--name", "^" + title + "$"}).section('\n', 0, 0);
}

void Click(const QString& window, int x, int y, int button = 1) {
  Xdotool({"mousemove", "--window", window, QString::number(x), QString::number(y), "click", QString::number(button)});
}

}  // namespace

int main(int argc, char* argv[]) {
  QGuiApplication application(argc, argv);
  const QString out = argc > 1 ? QString::fromLocal8Bit(argv[1]) : QStringLiteral(".");
  QProcess manager;
  manager.start(QStringLiteral("openbox"), {"--sm-disable"});
  QTest::qWait(700);
  QTemporaryDir dir;
  QProcess game;
  const QString main = StartGame(dir, game, "[Vaxtorin]\r\nStatus=2\r\nLevel0=4\r\nName0=Ann\r\n");
  if (main.isEmpty()) return 1;
  bool ok = Shoot(main, out + "/start-panel.png");

  Click(main, 100, 140);  // "ランキングを見る"
  const QString ranking = WaitForWindow(QStringLiteral("ランキング"));
  ok = Shoot(ranking, out + "/ranking.png") && ok;
  Click(ranking, 132, 316);  // "閉じる"

  Click(main, 100, 172);  // "バージョン情報"
  const QString version = WaitForWindow(QStringLiteral("バージョン情報"));
  ok = Shoot(version, out + "/version.png") && ok;
  Click(version, 117, 116);  // "閉じる"

  Click(main, 100, 60);  // "新規ゲーム開始"
  QTest::qWait(800);
  Click(main, 100, 100);
  Click(main, 20, 180);
  QTest::qWait(800);
  ok = Shoot(main, out + "/game.png") && ok;

  // The cells' menu: オプション, then 透明度変更.
  Click(main, 60, 60, 3);
  QTest::qWait(300);
  for (const char* key : {"Down", "Down", "Down", "Down", "Right", "Down", "Down", "Down", "Return"}) {
    Xdotool({"key", QString::fromLatin1(key)});
    QTest::qWait(60);
  }
  const QString transparency = WaitForWindow(QStringLiteral("透明度変更"));
  ok = Shoot(transparency, out + "/transparency.png") && ok;

  game.kill();
  game.waitForFinished();
  manager.kill();
  manager.waitForFinished();
  return ok ? 0 : 1;
}
