// The real program on a real X server, as a player uses it: a game solved from what the screen
// shows, the congratulation and the name, the record after a restart; a board saved and continued
// in a new run; the administrator login and window.
#include <QFile>
#include <QGuiApplication>
#include <QProcess>
#include <QScreen>
#include <QTemporaryDir>
#include <QtTest>
#include <array>
#include <bitset>
#include <optional>

#include "game_process.h"

using namespace vaxtorin::testing;

namespace {

const QColor kLit(255, 255, 208);
const QColor kUnlit(208, 208, 255);

using Cells = std::array<bool, 25>;

// The presses that switch a board off: Gaussian elimination over GF(2), one row per cell.
std::optional<Cells> Solve(const Cells& lit) {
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

QByteArray ReadPlain(const QString& path) {
  QFile file(path);
  if (!file.open(QIODevice::ReadOnly)) return {};
  QByteArray bytes = file.readAll();
  for (char& c : bytes) c = static_cast<char>(static_cast<unsigned char>(c) ^ 0xA5);
  return bytes;
}

}  // namespace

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
  Cells Board() {
    const QRect area = ClientArea(window_);
    const QImage screen =
        QGuiApplication::primaryScreen()->grabWindow(0, area.x(), area.y(), area.width(), area.height()).toImage();
    Cells lit{};
    for (int cell = 0; cell < 25; ++cell) lit[static_cast<std::size_t>(cell)] = screen.pixelColor(20 + 40 * (cell % 5), 20 + 40 * (cell / 5)) == kLit;
    return lit;
  }
  void Click(int x, int y, int button = 1) {
    Xdotool({"mousemove", "--window", window_, QString::number(x), QString::number(y), "click", QString::number(button)});
  }
  void PressCell(int cell) { Click(20 + 40 * (cell % 5), 20 + 40 * (cell / 5)); }
  // A window of the program by its title, once it shows.
  QString Window(const QString& title) {
    return Xdotool({"search", "--sync", "--onlyvisible", "--name", "^" + title + "$"}).section('\n', 0, 0);
  }
  void Type(const QString& window, const QString& text) {
    Xdotool({"windowfocus", "--sync", window});
    if (!text.isEmpty()) Xdotool({"type", "--delay", "20", text});
    Xdotool({"key", "Return"});
  }
  // The cells' menu, then the item `downs` steps down it.
  void MenuItem(int downs) {
    Click(60, 60, 3);
    QTest::qWait(300);
    for (int i = 0; i < downs; ++i) Xdotool({"key", "Down"});
    Xdotool({"key", "Return"});
  }

 private slots:
  void cleanup() { Stop(); }

  void aSolvedGameIsCongratulatedNamedAndRecordedAcrossARestart() {
    Start();
    Click(100, 60);  // "新規ゲーム開始" at Level 1
    QTest::qWait(800);
    const std::optional<Cells> presses = Solve(Board());
    QVERIFY(presses.has_value());
    int count = 0;
    for (int cell = 0; cell < 25; ++cell) {
      if ((*presses)[static_cast<std::size_t>(cell)]) {
        PressCell(cell);
        ++count;
      }
    }
    // The congratulation, then the name box: both answered from the keyboard.
    Type(Window(QStringLiteral(" ")), QString());
    QTest::qWait(300);
    Type(Window(QStringLiteral(" ")), QStringLiteral("Tester"));
    QTest::qWait(500);
    const QByteArray settings = ReadPlain(dir_.filePath(QStringLiteral("Settings.ini")));
    QVERIFY2(settings.contains("Name0=Tester\r\nLevel0=" + QByteArray::number(count) + "\r\n"), settings.constData());

    // After a restart the record is there, and the ranking window opens from the start panel.
    Stop();
    Start();
    Click(100, 140);  // "ランキングを見る"
    const QString ranking = Window(QStringLiteral("ランキング"));
    QVERIFY(!ranking.isEmpty());
    QCOMPARE(ClientArea(ranking).size(), QSize(169, 337));
    Xdotool({"mousemove", "--window", ranking, "132", "316", "click", "1"});  // "閉じる"
    QVERIFY(ReadPlain(dir_.filePath(QStringLiteral("Settings.ini"))).contains("Name0=Tester"));
  }

  void aSavedBoardIsContinuedInANewRun() {
    Start();
    Click(100, 60);
    QTest::qWait(800);
    PressCell(12);
    QTest::qWait(800);
    const Cells saved = Board();
    MenuItem(3);  // "盤面に名前を付けて保存"
    QTest::qWait(800);
    Xdotool({"type", "--delay", "20", "mine"});
    Xdotool({"key", "Return"});
    QTRY_VERIFY_WITH_TIMEOUT(QFile::exists(dir_.filePath(QStringLiteral("mine.vxt"))), 5000);
    QVERIFY(ReadPlain(dir_.filePath(QStringLiteral("mine.vxt"))).contains("te=1\r\nGameMode=0\r\n"));

    Stop();
    Start();
    Click(100, 100);  // "続きから（ファイルを開く）"
    QTest::qWait(800);
    Xdotool({"type", "--delay", "20", "mine.vxt"});
    Xdotool({"key", "Return"});
    QTRY_COMPARE_WITH_TIMEOUT(Board(), saved, 5000);
  }

  void theAdministratorLoginOpensTheWindow() {
    Start();
    Click(100, 60);
    QTest::qWait(500);
    Xdotool({"windowfocus", "--sync", window_});
    Xdotool({"key", "ctrl+k"});
    Type(Window(QStringLiteral("Control Window for Administrator")), QStringLiteral("quorbetz"));
    QTest::qWait(800);
    // The login box is gone; the window of that caption now is the administrator window.
    const QString shown = Window(QStringLiteral("Control Window for Administrator"));
    QVERIFY(!shown.isEmpty());
    QCOMPARE(ClientArea(shown).size(), QSize(329, 122));
  }
};

QTEST_MAIN(WholeGameTest)
#include "whole_game_test.moc"
