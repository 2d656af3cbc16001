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
    manager_.start(QStringLiteral("openbox"), {"--sm-disable"});
    QVERIFY(manager_.waitForStarted());
    QTest::qWait(500);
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
    QTest::qWait(300);  // the window settles where the game puts it
    const QRect client = ClientArea(window);
    QCOMPARE(client.size(), QSize(201, 219));
    const QRect frame = client.adjusted(-extents[0].toInt(), -extents[2].toInt(), extents[1].toInt(), extents[3].toInt());
    const QPoint centre = QGuiApplication::primaryScreen()->availableGeometry().center();
    QVERIFY2((frame.center() - centre).manhattanLength() <= 2,
             qPrintable(QStringLiteral("frame centre %1,%2, desktop centre %3,%4")
                            .arg(frame.center().x()).arg(frame.center().y()).arg(centre.x()).arg(centre.y())));
  }
};

QTEST_MAIN(WindowManagerTest)
#include "window_manager_test.moc"
