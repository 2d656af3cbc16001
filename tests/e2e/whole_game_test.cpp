// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Vaxtorin Team
// The real program on a real X server, as a player uses it: a game solved from what the screen
// shows, the congratulation and the name, the record after a restart; a whole game played from the
// keyboard alone; a board saved and continued in a new run; the administrator login and window.
#include <QFile>
#include <QGuiApplication>
#include <QProcess>
#include <QScreen>
#include <QTemporaryDir>
#include <QtTest>
#include <optional>

#include "base/levels.h"
#include "game_process.h"
#include "program_ping.h"

using namespace vaxtorin::testing;

class WholeGameTest : public QObject {
  Q_OBJECT

 private:
  QTemporaryDir dir_;
  QProcess game_;
  QString window_;

  void Start() {
    window_ = StartGame(dir_, game_);
    QVERIFY(!window_.isEmpty());
    Xdotool({"windowfocus", "--sync", window_});
  }
  void Stop() {
    game_.kill();
    game_.waitForFinished();
    QFile::remove(dir_.filePath(QStringLiteral("vaxtorin")));
  }
  std::optional<Cells> Board() { return BoardShown(window_); }
  // The board a new game makes, once it shows its state; nothing when it never does.
  std::optional<Cells> NewGame() {
    Click(100, 60);  // "新規ゲーム開始"
    std::optional<Cells> shown;
    WaitFor([&] { return (shown = Board()).has_value(); });
    return shown;
  }
  void Click(int x, int y, int button = 1) {
    Xdotool({"mousemove", "--window", window_, QString::number(x), QString::number(y), "click", QString::number(button)});
  }
  void PressCell(int cell) { Click(20 + 40 * (cell % 5), 20 + 40 * (cell / 5)); }
  void Type(const QString& window, const QString& text) {
    Xdotool({"windowfocus", "--sync", window});
    if (!text.isEmpty()) Xdotool({"type", "--delay", "20", text});
    Xdotool({"key", "Return"});
  }
  // The cells' menu, then the item `downs` steps down it; returns the window the item opens.
  QString MenuItem(int downs) {
    const QStringList before = VisibleWindows();
    const QString menu = OpenMenuAt(window_, 60, 60);
    if (menu.isEmpty()) return {};
    for (int i = 0; i < downs; ++i) Xdotool({"key", "Down"});
    Xdotool({"key", "Return"});
    return NewWindow(before + QStringList{menu});
  }

 private slots:
  void cleanup() { Stop(); }

  void aSolvedGameIsCongratulatedNamedAndRecordedAcrossARestart() {
    Start();
    const std::optional<Cells> board = NewGame();
    QVERIFY(board.has_value());
    const std::optional<Cells> presses = Solve(*board);
    QVERIFY(presses.has_value());
    const QStringList before = VisibleWindows();
    int count = 0;
    for (int cell = 0; cell < 25; ++cell) {
      if ((*presses)[static_cast<std::size_t>(cell)]) {
        PressCell(cell);
        ++count;
      }
    }
    // The congratulation, then the name box (both with a blank title): each answered from the keyboard.
    const QString congratulation = NewWindow(before);
    QCOMPARE(Xdotool({"getwindowname", congratulation}), QString());  // blank (the tool trims it)
    Type(congratulation, QString());
    const QString nameBox = NewWindow(before + QStringList{congratulation});
    QVERIFY(!nameBox.isEmpty());
    QCOMPARE(Xdotool({"getwindowname", nameBox}), QString());
    Type(nameBox, QStringLiteral("Tester"));
    const QByteArray record = "Name0=Tester\r\nLevel0=" + QByteArray::number(count) + "\r\n";
    QTRY_VERIFY_WITH_TIMEOUT(ReadPlain(dir_.filePath(QStringLiteral("Settings.ini"))).contains(record), CeilingMs());

    // After a restart the record is there, and the ranking window opens from the start panel.
    Stop();
    Start();
    const QStringList started = VisibleWindows();
    Click(100, 140);  // "ランキングを見る"
    const QString ranking = NewWindow(started);
    QCOMPARE(Xdotool({"getwindowname", ranking}), QStringLiteral("ランキング"));
    const int moreRows = 40 * (vaxtorin::kLevelCount - 7);  // designed for seven levels, a row more per level
    QCOMPARE(ClientArea(ranking).size(), QSize(169, 337 + moreRows));
    Xdotool({"mousemove", "--window", ranking, "132", QString::number(316 + moreRows), "click", "1"});  // "閉じる"
    QTRY_VERIFY_WITH_TIMEOUT(!VisibleWindows().contains(ranking), CeilingMs());
    QVERIFY(ReadPlain(dir_.filePath(QStringLiteral("Settings.ini"))).contains("Name0=Tester"));
  }

  void aWholeGameIsPlayedFromTheKeyboard() {
    QFile::remove(dir_.filePath(QStringLiteral("Settings.ini")));  // no record yet: the name box comes
    Start();
    Xdotool({"windowfocus", "--sync", window_});
    Xdotool({"key", "Tab", "space"});  // from the level list to "新規ゲーム開始", and press it
    std::optional<Cells> board;
    QVERIFY(WaitFor([&] { return (board = Board()).has_value(); }));
    const std::optional<Cells> presses = Solve(*board);
    QVERIFY(presses.has_value());
    Xdotool({"key", "Left"});  // the first arrow shows the cursor on the centre cell
    int cursor = 12;
    const QStringList before = VisibleWindows();
    int count = 0;
    for (int cell = 0; cell < 25; ++cell) {
      if (!(*presses)[static_cast<std::size_t>(cell)]) continue;
      QStringList keys;
      for (int row = cursor / 5; row != cell / 5; row += row < cell / 5 ? 1 : -1) keys << (row < cell / 5 ? "Down" : "Up");
      for (int column = cursor % 5; column != cell % 5; column += column < cell % 5 ? 1 : -1) {
        keys << (column < cell % 5 ? "Right" : "Left");
      }
      Xdotool(QStringList{"key"} + keys + QStringList{"space"});
      cursor = cell;
      ++count;
    }
    const QString congratulation = NewWindow(before);
    QVERIFY(!congratulation.isEmpty());
    Type(congratulation, QString());
    const QString nameBox = NewWindow(before + QStringList{congratulation});
    QVERIFY(!nameBox.isEmpty());
    Type(nameBox, QStringLiteral("Keys"));
    const QByteArray record = "Name0=Keys\r\nLevel0=" + QByteArray::number(count) + "\r\n";
    QTRY_VERIFY_WITH_TIMEOUT(ReadPlain(dir_.filePath(QStringLiteral("Settings.ini"))).contains(record), CeilingMs());
  }

  void aSavedBoardIsContinuedInANewRun() {
    Start();
    std::optional<Cells> expected = NewGame();
    QVERIFY(expected.has_value());
    for (int toggled : {12, 7, 11, 13, 17}) (*expected)[static_cast<std::size_t>(toggled)] ^= true;  // a press on cell 12
    PressCell(12);
    QTRY_VERIFY_WITH_TIMEOUT(Board() == expected, CeilingMs());
    const QString saveDialog = MenuItem(3);  // "盤面に名前を付けて保存"
    QVERIFY(!saveDialog.isEmpty());
    Xdotool({"windowfocus", "--sync", saveDialog});
    Xdotool({"type", "--delay", "20", "mine"});
    Xdotool({"key", "Return"});
    QTRY_VERIFY_WITH_TIMEOUT(ReadPlain(dir_.filePath(QStringLiteral("mine.vxt"))).contains("te=1\r\nGameMode=0\r\n"), CeilingMs());

    Stop();
    Start();
    const QStringList started = VisibleWindows();
    Click(100, 100);  // "続きから（ファイルを開く）"
    const QString openDialog = NewWindow(started);
    QVERIFY(!openDialog.isEmpty());
    Xdotool({"windowfocus", "--sync", openDialog});
    Xdotool({"type", "--delay", "20", "mine.vxt"});
    Xdotool({"key", "Return"});
    QTRY_VERIFY_WITH_TIMEOUT(Board() == expected, CeilingMs());
  }

  void theAdministratorLoginOpensTheWindow() {
    Start();
    QVERIFY(NewGame().has_value());
    Xdotool({"windowfocus", "--sync", window_});
    const QStringList before = VisibleWindows();
    Xdotool({"key", "ctrl+k"});
    const QString login = NewWindow(before);
    QCOMPARE(Xdotool({"getwindowname", login}), QStringLiteral("Control Window for Administrator"));
    Type(login, QStringLiteral("quorbetz"));
    // The check takes a fraction of a second; then the login box goes and the window of the same
    // title, another window, comes.
    QVERIFY(WaitFor([&] { return !VisibleWindows().contains(login); }));
    const QString shown = WindowTitled(QStringLiteral("Control Window for Administrator"));
    QVERIFY(!shown.isEmpty());
    QVERIFY(shown != login);
    QCOMPARE(ClientArea(shown).size(), QSize(329, 122));
  }
};

QTEST_MAIN(WholeGameTest)
#include "whole_game_test.moc"
