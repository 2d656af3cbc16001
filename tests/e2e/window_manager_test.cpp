// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Vaxtorin Team
// The real program under a window manager (openbox) on a real X server: the main window, the
// dialogs and the boxes of a clear are centred on the desktop by their frames, not by their client
// areas, and the administrator window reopens where the player left it.
#include <QGuiApplication>
#include <QProcess>
#include <QScreen>
#include <QTemporaryDir>
#include <QtTest>

#include "game_process.h"
#include "program_ping.h"

using namespace vaxtorin::testing;

class WindowManagerTest : public QObject {
  Q_OBJECT

 private:
  QTemporaryDir dir_;
  QProcess manager_;
  QProcess game_;
  QString window_;

  void Click(int x, int y, int button = 1) {
    Xdotool({"mousemove", "--window", window_, QString::number(x), QString::number(y), "click", QString::number(button)});
  }

 private slots:
  void initTestCase() {
    QVERIFY(StartWindowManager(manager_));
  }
  void cleanupTestCase() {
    game_.kill();
    game_.waitForFinished();
    manager_.kill();
    manager_.waitForFinished();
  }

  void theMainWindowIsCentredByItsFrame() {
    window_ = StartGame(dir_, game_);
    QVERIFY(!window_.isEmpty());
    QVERIFY2(Frame(window_).height() > ClientArea(window_).height(), "the window manager gave the window a title bar");
    QCOMPARE(ClientArea(window_).size(), QSize(201, 219));
    QVERIFY(CentredByFrame(window_));
  }

  void theVersionDialogIsCentredByItsFrameTheFirstTime() {
    const QStringList before = VisibleWindows();
    Click(100, 172);  // "バージョン情報" on the start panel
    const QString about = NewWindow(before);
    QCOMPARE(Xdotool({"getwindowname", about}), QStringLiteral("バージョン情報"));
    QVERIFY(CentredByFrame(about));
    Xdotool({"windowactivate", "--sync", about});
    Xdotool({"key", "Return"});  // "閉じる" has the focus
    QVERIFY(WaitFor([&] { return !VisibleWindows().contains(about); }));
  }

  void theTransparencyDialogIsCentredByItsFrameEachTimeItIsShown() {
    // The main window active again before the click, as a player finds it once a dialog has gone,
    // so that the click does not race the window manager's move of the focus.
    Xdotool({"windowactivate", "--sync", window_});
    Click(100, 60);  // "新規ゲーム開始"
    QVERIFY2(WaitFor([&] { return ShowsBoard(window_); }), qPrintable(CellsSeen(window_)));
    QRect first;
    for (int showing = 1; showing <= 3; ++showing) {
      QVERIFY(!OpenMenuAt(window_, 60, 60).isEmpty());  // the cells' menu: オプション, then 透明度変更
      Xdotool({"key", "Down", "Down", "Down", "Down", "Right", "Down", "Down", "Down", "Return"});
      const QString dialog = WindowTitled(QStringLiteral("透明度変更"));
      QVERIFY(!dialog.isEmpty());
      QVERIFY2(CentredByFrame(dialog), qPrintable(QStringLiteral("showing %1").arg(showing)));
      if (showing == 1) first = ClientArea(dialog);
      QCOMPARE(ClientArea(dialog), first);
      CloseByWindowManager(dialog);
      QVERIFY(WaitFor([&] { return !VisibleWindows().contains(dialog); }));
    }
  }

  void theRankingTheCongratulationAndTheNameBoxAreCentredByTheirFrames() {
    // Back to the start panel, where the ranking opens.
    Xdotool({"windowactivate", "--sync", window_});
    if (!ShowsBoard(window_)) Click(100, 60);
    QVERIFY2(WaitFor([&] { return ShowsBoard(window_); }), qPrintable(CellsSeen(window_)));
    const std::optional<Cells> board = BoardShown(window_);
    QVERIFY(board.has_value());
    const std::optional<Cells> presses = Solve(*board);
    QVERIFY(presses.has_value());
    QStringList before = VisibleWindows();
    for (int cell = 0; cell < 25; ++cell) {
      if ((*presses)[static_cast<std::size_t>(cell)]) Click(20 + 40 * (cell % 5), 20 + 40 * (cell / 5));
    }
    const QString congratulation = NewWindow(before);
    QVERIFY(!congratulation.isEmpty());
    QVERIFY2(CentredByFrame(congratulation), qPrintable("the congratulation: " + FramePlace(congratulation)));
    Xdotool({"windowactivate", "--sync", congratulation});
    Xdotool({"key", "Return"});
    const QString nameBox = NewWindow(before + QStringList{congratulation});
    QVERIFY(!nameBox.isEmpty());
    QVERIFY2(CentredByFrame(nameBox), qPrintable("the name box: " + FramePlace(nameBox)));
    Xdotool({"windowactivate", "--sync", nameBox});
    Xdotool({"key", "Escape"});
    QVERIFY(WaitFor([&] { return !VisibleWindows().contains(nameBox); }));

    Xdotool({"windowactivate", "--sync", window_});
    before = VisibleWindows();
    Click(100, 140);  // "ランキングを見る"
    const QString ranking = NewWindow(before);
    QCOMPARE(Xdotool({"getwindowname", ranking}), QStringLiteral("ランキング"));
    QVERIFY2(CentredByFrame(ranking), qPrintable("the ranking: " + FramePlace(ranking)));
    Xdotool({"windowactivate", "--sync", ranking});
    Xdotool({"key", "Escape"});
    QVERIFY(WaitFor([&] { return !VisibleWindows().contains(ranking); }));
  }

  void theAdministratorWindowReopensWhereThePlayerLeftIt() {
    if (!ShowsBoard(window_)) Click(100, 60);  // a game, so that the keys go to the window
    QVERIFY2(WaitFor([&] { return ShowsBoard(window_); }), qPrintable(CellsSeen(window_)));
    const auto login = [this] {
      Xdotool({"windowactivate", "--sync", window_});
      const QStringList before = VisibleWindows();
      Xdotool({"key", "ctrl+k"});
      const QString box = NewWindow(before);
      Xdotool({"windowfocus", "--sync", box});
      Xdotool({"type", "--delay", "20", "quorbetz"});
      Xdotool({"key", "Return"});
      // The check takes a moment; then the box goes, and the window of the same title comes.
      WaitFor([&] { return !VisibleWindows().contains(box); });
      return WindowTitled(QStringLiteral("Control Window for Administrator"));
    };
    const QString shown = login();
    QCOMPARE(Xdotool({"getwindowname", shown}), QStringLiteral("Control Window for Administrator"));
    QVERIFY(!Frame(shown).isEmpty());
    Xdotool({"windowmove", "--sync", shown, "100", "100"});  // the player moves it
    QPoint left;
    QVERIFY(WaitFor([&] {
      left = ClientArea(shown).topLeft();
      return left != QPoint() && ClientArea(shown).topLeft() == left;
    }));
    CloseByWindowManager(shown);
    QVERIFY(WaitFor([&] { return !VisibleWindows().contains(shown); }));
    const QString again = login();
    QVERIFY(WaitFor([&] { return ClientArea(again).topLeft() == left; }));
  }
};

QTEST_MAIN(WindowManagerTest)
#include "window_manager_test.moc"
