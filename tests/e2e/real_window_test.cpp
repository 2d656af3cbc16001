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

namespace {

const QColor kLit(255, 255, 208);
const QColor kUnlit(208, 208, 255);
const QColor kHighlight(255, 208, 208);

}  // namespace

class RealWindowTest : public QObject {
  Q_OBJECT

 private:
  QTemporaryDir dir_;
  QProcess game_;
  QString windowId_;
  QPoint origin_;

  // The window's client area as the screen shows it.
  QImage Screen() {
    return QGuiApplication::primaryScreen()->grabWindow(0, origin_.x(), origin_.y(), 201, 219).toImage();
  }
  QColor Cell(const QImage& screen, int cell) {
    return screen.pixelColor(20 + 40 * ((cell - 1) % 5), 20 + 40 * ((cell - 1) / 5));
  }
  void Click(int x, int y) {
    Xdotool({"mousemove", "--window", windowId_, QString::number(x), QString::number(y), "click", "1"});
  }

 private slots:
  void initTestCase() {
    // The game reads no command-line argument, Qt's own included: its title stays "Vaxtorin".
    windowId_ = StartGame(dir_, game_, {}, {"-qwindowtitle", "Other", "-reverse"});
    QVERIFY(!windowId_.isEmpty());
    const QString geometry = Xdotool({"getwindowgeometry", "--shell", windowId_});
    const int x = geometry.section(QStringLiteral("X="), 1).section('\n', 0, 0).toInt();
    const int y = geometry.section(QStringLiteral("Y="), 1).section('\n', 0, 0).toInt();
    origin_ = QPoint(x, y);
    QVERIFY(geometry.contains(QStringLiteral("WIDTH=201")));
    QVERIFY(geometry.contains(QStringLiteral("HEIGHT=219")));
  }
  void cleanupTestCase() {
    game_.kill();
    game_.waitForFinished();
  }

  void cellsShowTheirExactColoursOnScreen() {
    Click(100, 60);  // "新規ゲーム開始"
    QTRY_VERIFY_WITH_TIMEOUT(Cell(Screen(), 1) == kLit || Cell(Screen(), 1) == kUnlit, 3000);
    QTest::qWait(700);  // past the repaint after the generator's presses
    QImage screen = Screen();
    int lit = 0;
    for (int cell = 1; cell <= 25; ++cell) {
      const QColor shown = Cell(screen, cell);
      QVERIFY2(shown == kLit || shown == kUnlit, qPrintable(QStringLiteral("cell %1 shows %2").arg(cell).arg(shown.name())));
      lit += shown == kLit;
    }
    QVERIFY(lit > 0);  // a new board is never all off

    // A press on cell 13: its group glows, and half a second later shows its state again.
    const QColor before = Cell(screen, 13);
    Click(100, 100);
    QTRY_COMPARE_WITH_TIMEOUT(Cell(Screen(), 13), kHighlight, 400);
    QTRY_COMPARE_WITH_TIMEOUT(Cell(Screen(), 13), before == kLit ? kUnlit : kLit, 2000);
  }
};

QTEST_MAIN(RealWindowTest)
#include "real_window_test.moc"
