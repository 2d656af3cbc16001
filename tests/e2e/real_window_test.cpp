// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Vaxtorin Team
// The real program on a real X server: what its cells show on screen.
#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QProcess>
#include <QScreen>
#include <QTemporaryDir>
#include <QtTest>

#include "game_process.h"

using namespace vaxtorin::testing;

class RealWindowTest : public QObject {
  Q_OBJECT

 private:
  QTemporaryDir dir_;
  QProcess game_;
  QString windowId_;

  // What the screen shows at the centre of cell 1..25.
  QColor Cell(int cell) { return CellColours(windowId_)[static_cast<std::size_t>(cell - 1)]; }
  void Click(int x, int y) {
    Xdotool({"mousemove", "--window", windowId_, QString::number(x), QString::number(y), "click", "1"});
  }

 private slots:
  void initTestCase() {
    // (Qt's own options are refused with the usage: tests/app/command_line_test.sh.)
    windowId_ = StartGame(dir_, game_);
    QVERIFY(!windowId_.isEmpty());
    const QString geometry = Xdotool({"getwindowgeometry", "--shell", windowId_});
    QVERIFY(geometry.contains(QStringLiteral("WIDTH=201")));
    QVERIFY(geometry.contains(QStringLiteral("HEIGHT=219")));
  }
  void cleanupTestCase() {
    game_.kill();
    game_.waitForFinished();
  }

  void cellsShowTheirExactColoursOnScreen() {
    Click(100, 60);  // "新規ゲーム開始"
    // The generator's presses glow; half a second later every cell shows its state.
    QTRY_VERIFY_WITH_TIMEOUT(ShowsBoard(windowId_), CeilingMs());
    int lit = 0;
    for (const QColor& colour : CellColours(windowId_)) lit += colour == kLit;
    QVERIFY(lit > 0);  // a new board is never all off

    // A press on cell 13. The screen is read too slowly to be sure of catching its half-second glow
    // (the window tests check the glow's colour with a timer of their own): from the press on, the
    // cell shows the glow or its new state, and it settles on its new state.
    const QColor before = Cell(13);
    const QColor after = before == kLit ? kUnlit : kLit;
    Click(100, 100);
    QColor first;
    QTRY_VERIFY_WITH_TIMEOUT((first = Cell(13)) != before, CeilingMs());
    QVERIFY2(first == kHighlight || first == after, qPrintable(first.name()));
    QTRY_COMPARE_WITH_TIMEOUT(Cell(13), after, CeilingMs());
  }
};

QTEST_MAIN(RealWindowTest)
#include "real_window_test.moc"
