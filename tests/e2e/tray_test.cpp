// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Vaxtorin Team
// The real program on a real X server with a notification area (trayer): boss mode hides the
// window to a real icon and a single click on it brings the window back; the window's opacity
// property carries the transparency level.
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QStyleHints>
#include <QSystemTrayIcon>
#include <QTemporaryDir>
#include <QtTest>

#include "game_process.h"
#include "program_ping.h"

using namespace vaxtorin::testing;

class TrayTest : public QObject {
  Q_OBJECT

 private:
  QTemporaryDir dir_;
  QProcess tray_;
  QProcess game_;
  QString windowId_;

  QStringList ShownWindows() {
    return Xdotool({"search", "--onlyvisible", "--pid", QString::number(game_.processId())}).split('\n', Qt::SkipEmptyParts);
  }
  bool MainWindowShown() { return ShownWindows().contains(windowId_); }
  // The program's window in the notification area: shown, and not the main window.
  QString IconWindow() {
    for (const QString& id : ShownWindows()) {
      if (id != windowId_) return id;
    }
    return {};
  }
  // _NET_WM_WINDOW_OPACITY of the main window, or nothing.
  QString Opacity() {
    return RunTool(QStringLiteral("xprop"), {"-id", windowId_, "_NET_WM_WINDOW_OPACITY"}).section(QStringLiteral("= "), 1);
  }

 private slots:
  void initTestCase() {
    tray_.start(QStringLiteral("trayer"), {"--edge", "top", "--align", "right", "--widthtype", "pixel", "--width", "120",
                                           "--height", "24", "--SetDockType", "false"});
    QVERIFY(tray_.waitForStarted());
    QTRY_VERIFY_WITH_TIMEOUT(QSystemTrayIcon::isSystemTrayAvailable(), CeilingMs());

    windowId_ = StartGame(dir_, game_, "[Vaxtorin]\r\nAlpha=1\r\nAlphaBlend=120\r\njoshi=1\r\n");
    QVERIFY(!windowId_.isEmpty());
  }
  void cleanupTestCase() {
    game_.kill();
    game_.waitForFinished();
    tray_.kill();
    tray_.waitForFinished();
  }

  void theOpacityPropertyCarriesTheLevel() {
    // 120 of 255, as the property's 32-bit fraction.
    QTRY_COMPARE_WITH_TIMEOUT(Opacity(), QString::number(static_cast<quint32>(qRound64(120 / 255.0 * 0xffffffffLL))), CeilingMs());
  }

  void aTypedLetterHidesToTheIconAndASingleClickBringsTheWindowBack() {
    Xdotool({"mousemove", "--window", windowId_, "100", "60", "click", "1"});  // "新規ゲーム開始": the keys go to the window
    QTRY_VERIFY_WITH_TIMEOUT(ShowsBoard(windowId_), CeilingMs());
    Xdotool({"windowfocus", "--sync", windowId_});
    Xdotool({"key", "a"});
    QTRY_VERIFY_WITH_TIMEOUT(!MainWindowShown(), CeilingMs());
    QString icon;
    QTRY_VERIFY_WITH_TIMEOUT(!(icon = IconWindow()).isEmpty(), CeilingMs());

    // A double click leaves the window hidden. Nothing comes to wait for: the window staying hidden
    // is looked at once the program has taken in both clicks, its double-click time (the desktop's,
    // which the test reads as the program does) has passed after that, and the program has answered
    // after that time, so that a single click it had wrongly seen would have shown the window by then.
    ProgramPing ping;
    Xdotool({"mousemove", "--window", icon, "8", "8", "click", "--repeat", "2", "--delay", "80", "1"});
    QVERIFY(ping.Settled(windowId_));
    QTest::qWait(QGuiApplication::styleHints()->mouseDoubleClickInterval());
    QVERIFY(ping.Settled(windowId_));
    QVERIFY(!MainWindowShown());
    QVERIFY(!IconWindow().isEmpty());

    // A single click with the right button brings it back once the double-click time has passed.
    Xdotool({"mousemove", "--window", icon, "8", "8", "click", "3"});
    QTRY_VERIFY_WITH_TIMEOUT(MainWindowShown(), CeilingMs());
    QTRY_VERIFY_WITH_TIMEOUT(IconWindow().isEmpty(), CeilingMs());
  }

  void theNotificationAreaGoingAwayBringsAHiddenWindowBack() {
    Xdotool({"windowfocus", "--sync", windowId_});
    Xdotool({"key", "b"});
    QTRY_VERIFY_WITH_TIMEOUT(!MainWindowShown(), CeilingMs());
    tray_.kill();
    tray_.waitForFinished();
    QTRY_VERIFY_WITH_TIMEOUT(MainWindowShown(), CeilingMs());
  }
};

QTEST_MAIN(TrayTest)
#include "tray_test.moc"
