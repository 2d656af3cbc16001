// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Vaxtorin Team
// Windows where the compositor alone places them: menus kept within the main window's frame, and
// the main window as every dialog's parent (here on the offscreen platform, which places windows
// where they ask; the Wayland end-to-end test plays them on a compositor).
#include "ui/compositor_placement.h"

#include <QMenu>
#include <QMessageBox>
#include <QWindow>
#include <QtTest>
#include <algorithm>

#include "ceiling.h"

namespace vaxtorin {

using testing::CeilingMs;

class CompositorPlacementTest : public QObject {
  Q_OBJECT

 private slots:
  void aPopupMovesWithinTheFrameNoFurtherThanItMust_data() {
    QTest::addColumn<QRect>("popup");
    QTest::addColumn<QPoint>("placed");
    // Every row against the frame 100,50 207x252: x 100..306, y 50..301.
    QTest::newRow("within: it stays") << QRect(120, 60, 178, 155) << QPoint(120, 60);
    QTest::newRow("past the bottom: up to the frame's bottom") << QRect(120, 250, 178, 155) << QPoint(120, 147);
    QTest::newRow("past the right: left to the frame's right") << QRect(200, 60, 178, 155) << QPoint(129, 60);
    QTest::newRow("past both") << QRect(290, 290, 178, 155) << QPoint(129, 147);
    QTest::newRow("above and left of it: down and right") << QRect(0, 0, 178, 155) << QPoint(100, 50);
    QTest::newRow("wider than the frame: at its left edge") << QRect(300, 60, 221, 151) << QPoint(100, 60);
    QTest::newRow("taller than the frame: at its top") << QRect(120, 200, 178, 400) << QPoint(120, 50);
    QTest::newRow("exactly the frame's size") << QRect(150, 100, 207, 252) << QPoint(100, 50);
  }
  void aPopupMovesWithinTheFrameNoFurtherThanItMust() {
    QFETCH(QRect, popup);
    QFETCH(QPoint, placed);
    QCOMPARE(PlaceWithin(popup, QRect(100, 50, 207, 252)), placed);
  }

  // A menu asked to open past the window's bottom right, and its submenu, open within its frame.
  void aMenuAndItsSubmenuOpenWithinTheWindow() {
    QWidget window;
    window.setFixedSize(201, 219);
    window.move(300, 200);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window, CeilingMs()));
    QMenu menu(&window);
    menu.addAction(QStringLiteral("新規ゲーム"));
    QMenu* submenu = menu.addMenu(QStringLiteral("オプション"));
    for (const char* item : {"上司対策モード", "透明化", "透明化解除", "透明度変更", "ステータスバーの中央に手を表示"}) {
      submenu->addAction(QString::fromUtf8(item));
    }
    KeepMenuWithin(&menu, &window);
    const QRect frame = window.windowHandle()->frameGeometry();

    menu.popup(frame.bottomRight() - QPoint(10, 10));
    QVERIFY(QTest::qWaitForWindowExposed(&menu, CeilingMs()));
    QVERIFY2(frame.contains(menu.geometry()), qPrintable(QStringLiteral("menu at %1,%2").arg(menu.x()).arg(menu.y())));
    menu.setActiveAction(submenu->menuAction());
    QTest::keyClick(&menu, Qt::Key_Right);
    QVERIFY(QTest::qWaitForWindowExposed(submenu, CeilingMs()));
    const QRect room(frame.topLeft(), QSize(std::max(frame.width(), submenu->width()), frame.height()));
    QVERIFY2(room.contains(submenu->geometry()),
             qPrintable(QStringLiteral("submenu at %1,%2 %3x%4").arg(submenu->x()).arg(submenu->y()).arg(submenu->width()).arg(submenu->height())));
    menu.close();
  }

  // A box with no parent of its own gets the main window; one with a parent keeps it; the main
  // window itself and its popups are left alone.
  void everyDialogWithoutAParentWindowHasTheMainWindow() {
    QWidget mainWindow;
    mainWindow.show();
    QVERIFY(QTest::qWaitForWindowExposed(&mainWindow, CeilingMs()));
    GiveDialogsTheMainWindowAsParent(&mainWindow);

    QMessageBox alone(QMessageBox::Information, QString(), QStringLiteral("お見事！クリアーです"), QMessageBox::Ok);
    alone.show();
    QVERIFY(QTest::qWaitForWindowExposed(&alone, CeilingMs()));
    QCOMPARE(alone.windowHandle()->transientParent(), mainWindow.windowHandle());

    QWidget other;
    other.show();
    QVERIFY(QTest::qWaitForWindowExposed(&other, CeilingMs()));
    QMessageBox owned(QMessageBox::Question, QString(), QStringLiteral("よろしいですか？"), QMessageBox::Yes, &other);
    owned.show();
    QVERIFY(QTest::qWaitForWindowExposed(&owned, CeilingMs()));
    QCOMPARE(owned.windowHandle()->transientParent(), other.windowHandle());

    QCOMPARE(mainWindow.windowHandle()->transientParent(), nullptr);
    QCOMPARE(other.windowHandle()->transientParent(), nullptr);  // a window, not a dialog
  }
};

}  // namespace vaxtorin

QTEST_MAIN(vaxtorin::CompositorPlacementTest)
#include "compositor_placement_test.moc"
