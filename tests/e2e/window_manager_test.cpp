// The real program under a window manager (openbox) on a real X server: the main window is centred
// on the desktop by its frame, not by its client area.
#include <QGuiApplication>
#include <QProcess>
#include <QScreen>
#include <QTemporaryDir>
#include <QtTest>

#include "game_process.h"

using namespace vaxtorin::testing;

class WindowManagerTest : public QObject {
  Q_OBJECT

 private:
  QTemporaryDir dir_;
  QProcess manager_;
  QProcess game_;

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
    const QString window = StartGame(dir_, game_);
    QVERIFY(!window.isEmpty());
    // The frame: the client area and the frame's extents (left, right, top, bottom).
    QStringList extents;
    QTRY_VERIFY_WITH_TIMEOUT(
        (extents = RunTool(QStringLiteral("xprop"), {"-id", window, "_NET_FRAME_EXTENTS"})
                       .section(QStringLiteral("= "), 1)
                       .split(QStringLiteral(", ")))
                .size() == 4,
        3000);
    QVERIFY2(extents[2].toInt() > 0, "the window manager gave the window a title bar");
    QCOMPARE(ClientArea(window).size(), QSize(201, 219));
    // The game moves its window once the window manager has framed it.
    const QPoint centre = QGuiApplication::primaryScreen()->availableGeometry().center();
    QPoint frameCentre;
    const auto centred = [&] {
      const QRect frame =
          ClientArea(window).adjusted(-extents[0].toInt(), -extents[2].toInt(), extents[1].toInt(), extents[3].toInt());
      frameCentre = frame.center();
      return (frameCentre - centre).manhattanLength() <= 2;
    };
    QVERIFY2(WaitFor(centred), qPrintable(QStringLiteral("frame centre %1,%2, desktop centre %3,%4")
                                              .arg(frameCentre.x()).arg(frameCentre.y()).arg(centre.x()).arg(centre.y())));
  }
};

QTEST_MAIN(WindowManagerTest)
#include "window_manager_test.moc"
