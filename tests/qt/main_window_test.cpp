// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Vaxtorin Team
// The main window driven through its real widgets.
#include <QAbstractItemDelegate>
#include <QComboBox>
#include <QContextMenuEvent>
#include <QStyleOptionViewItem>
#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QStatusBar>
#include <QTemporaryDir>
#include <QtTest>
#include <memory>

#include <QAccessible>
#include <QTextBrowser>

#include "base/levels.h"
#include "modal_helpers.h"
#include "program_fixture.h"
#include "ui/window_look.h"

using namespace vaxtorin;
using namespace vaxtorin::testing;

// Drives the running program through its own widgets, menu actions and accessibility objects, then
// compares what they show with the game state behind them. Each test starts with a program freshly
// started by init() and ends with cleanup() stopping it, so tests share the fixture object but not
// a game. Repaints come when a test calls Tick(), which lets the glow after a press be checked
// before it goes. Modal windows block the call that opens them, so a ModalAnswer has to be set up
// before the click, trigger or close that leads to one.
class MainWindowTest : public QObject {
  Q_OBJECT

 private:
  RunningProgram running_;
  // Asked of the fixture on every call, because a test may stop the program and start it again
  // midway.
  QWidget* window() { return running_.window(); }

 private slots:
  // A failed check here makes Qt Test skip the test function, so no test runs against a program
  // that did not start.
  void init() { QVERIFY(running_.Start()); }
  // Qt Test calls this after a failed test too, so a check that returns early does not leave its
  // program running for the next one.
  void cleanup() { running_.Stop(); }

  void layoutIsAsDesigned() {
    QCOMPARE(window()->windowTitle(), QStringLiteral("Vaxtorin"));
    // Five cells at a pitch of 40 plus one closing border pixel give the width, 5 * 40 + 1 = 201;
    // the height is 200 for the rows plus 19 for the status bar.
    QCOMPARE(window()->size(), QSize(201, 219));
    // Equal minimum and maximum sizes are what keep the window from being resized.
    QCOMPARE(window()->minimumSize(), window()->maximumSize());
    QVERIFY(!(window()->windowFlags() & Qt::WindowMaximizeButtonHint));
    QVERIFY(window()->windowFlags() & Qt::WindowMinimizeButtonHint);
    for (int cell = 1; cell <= 25; ++cell) {
      // Cells are numbered from 1, row by row. Cell 13 gives 12 % 5 = 2 and 12 / 5 = 2, so it sits
      // at (80, 80). Being 41 wide at a pitch of 40, each cell overlaps the next by one pixel, and
      // neighbours share a border line.
      const QRect expected(40 * ((cell - 1) % 5), 40 * ((cell - 1) / 5), 41, 41);
      QCOMPARE(running_.cellPanel(cell)->geometry(), expected);
      QCOMPARE(running_.cellPanel(cell)->cursor().shape(), Qt::PointingHandCursor);
    }
    // The bar starts at 200, on the last pixel row of the bottom cells, which span 160 to 200.
    QCOMPARE(running_.statusBar()->geometry(), QRect(0, 200, 201, 19));
    // The start panel covers the cells and the status bar alike, so neither can be clicked until
    // it is hidden.
    QCOMPARE(running_.newPanel()->geometry(), QRect(0, 0, 201, 219));
    QVERIFY(running_.newPanel()->isVisible());
    // Before the first game the count is empty, not "0手目".
    QCOMPARE(running_.moveLabel()->text(), QString());
    QCOMPARE(window()->font().pixelSize(), 12);
    QVERIFY(window()->font().families().contains(QStringLiteral("IPAPGothic")));

    QComboBox* level = running_.levelList();
    QCOMPARE(level->count(), kLevelCount);
    for (int item = 0; item < 7; ++item) QCOMPARE(level->itemText(item), QStringLiteral("Level %1").arg(item + 1));
    QCOMPARE(level->currentIndex(), 0);
    // Opening and closing the list must leave the focus on it, which the focus check below relies
    // on.
    level->showPopup();
    level->hidePopup();
    const QStyleOptionViewItem option;
    QCOMPARE(level->itemDelegate()->sizeHint(option, level->model()->index(3, 0)).height(), 12);
    QCOMPARE(QApplication::focusWidget(), level);
    const QList<QWidget*> tabOrder = {level, running_.newGameButton(), running_.continueButton(),
                                      running_.showRankButton(), running_.showVersionButton()};
    for (int i = 0; i + 1 < tabOrder.size(); ++i) {
      // The focus chain also holds widgets that Tab passes over, such as those with no focus
      // policy, so these are skipped before comparing.
      QWidget* next = tabOrder[i]->nextInFocusChain();
      while (!(next->focusPolicy() & Qt::TabFocus)) next = next->nextInFocusChain();
      QCOMPARE(next, tabOrder[i + 1]);
    }
    QCOMPARE(running_.newGameButton()->text(), QStringLiteral("新規ゲーム開始"));
    QCOMPARE(running_.continueButton()->text(), QStringLiteral("続きから（ファイルを開く）"));
  }

  // The larger sizes are compiled in too, for the desktop's own use.
  void theLargerIconsAreCompiledIn_data() {
    QTest::addColumn<QString>("file");
    for (const char* file : {"vaxtorin.svg", "vaxtorin-64.png", "vaxtorin-128.png", "vaxtorin-256.png"}) {
      QTest::newRow(file) << QString::fromUtf8(file);
    }
  }
  void theLargerIconsAreCompiledIn() {
    QFETCH(QString, file);
    // The ":/" prefix names Qt's resource system, so a file that merely lies on the disk does not
    // satisfy this.
    QVERIFY(QFile::exists(QStringLiteral(":/icons/") + file));
  }

  void theProgramsIconIsCompiledInAtTheSizesWindowsDraw() {
    const QIcon icon = ProgramIcon();
    QCOMPARE(icon.availableSizes(), (QList<QSize>{{16, 16}, {24, 24}, {32, 32}, {48, 48}}));
    const QImage centre = icon.pixmap(48, 48).toImage();
    QCOMPARE(centre.size(), QSize(48, 48));
    QCOMPARE(centre.pixelColor(24, 24), QColor(255, 255, 208));  // a lit cell
    QCOMPARE(centre.pixelColor(8, 8), QColor(208, 208, 255));    // an unlit corner
  }

  // The first frame does not show the cells' menu: it is made at its first opening, and then shows
  // what the window was told before, boss mode stored on here, and opens where it was asked to.
  void theCellsMenuIsMadeAtItsFirstOpeningWithWhatTheWindowWasToldBefore() {
    // init() has already started a program without this settings file. The options have to be on
    // the disk before Start(), so that one is stopped first.
    running_.Stop();
    QTemporaryDir dir;
    WritePlain(dir.filePath(QStringLiteral("Settings.ini")), "[Vaxtorin]\r\njoshi=1\r\n");
    QVERIFY(running_.Start(dir.path()));
    // findChild() only searches, so the check itself cannot bring the menu into being.
    QVERIFY(!running_.window()->findChild<QMenu*>(QStringLiteral("PopupMenu1")));
    QVERIFY(running_.StartNewGame());
    QVERIFY(!running_.window()->findChild<QMenu*>(QStringLiteral("PopupMenu1")));
    QWidget* cell = running_.cellPanel(13);
    // The event carries the position twice, in the cell's coordinates and in the screen's; the
    // menu's position is compared with the second one below.
    QContextMenuEvent click(QContextMenuEvent::Mouse, QPoint(20, 20), cell->mapToGlobal(QPoint(20, 20)));
    // sendEvent() returns after the cell has handled the event, so the menu object must exist on
    // the next line; its showing may come later and is waited for.
    QApplication::sendEvent(cell, &click);
    auto* menu = running_.window()->findChild<QMenu*>(QStringLiteral("PopupMenu1"));
    QVERIFY(menu);
    QTRY_VERIFY_WITH_TIMEOUT(menu->isVisible(), CeilingMs());
    QCOMPARE(menu->pos(), cell->mapToGlobal(QPoint(20, 20)));
    QVERIFY(running_.menuItem("joshi")->isChecked());
    QCOMPARE(running_.popupMenu(), menu);  // one menu, made once
    menu->close();
    // Stopped here, while the directory still exists: cleanup() runs after `dir` has gone out of
    // scope and removed it.
    running_.Stop();
  }

  void popupMenuHoldsEveryItemInOrder() {
    QStringList captions;
    // The menu is flattened into one list, with "-" for a separator and two leading spaces for a
    // submenu's item, so a single comparison covers captions, order and nesting.
    for (QAction* action : running_.popupMenu()->actions()) {
      captions << (action->isSeparator() ? QStringLiteral("-") : action->text());
      if (action->menu()) {
        for (QAction* inner : action->menu()->actions()) {
          captions << QStringLiteral("  ") + (inner->isSeparator() ? QStringLiteral("-") : inner->text());
        }
      }
    }
    const QStringList expected = {"新規ゲーム", "-", "盤面を呼び出し", "盤面に名前を付けて保存", "-", "オプション",
                                  "  上司対策モード", "  -", "  透明化", "  透明化解除", "  透明度変更", "  -",
                                  "  ステータスバーの右に手を表示", "  ステータスバーの中央に手を表示",
                                  "  ステータスバーの左に手を表示", "-", "ランキングを見る", "バージョン情報", "-", "終了"};
    QCOMPARE(captions, expected);
  }

  void rightClickOpensTheMenuOnCellsOnly() {
    // The point lies over cell 13, but the start panel covers the cells, so the panel is the
    // widget that gets the event.
    QContextMenuEvent onPanel(QContextMenuEvent::Mouse, QPoint(100, 100), window()->mapToGlobal(QPoint(100, 100)));
    QApplication::sendEvent(running_.newPanel(), &onPanel);
    QVERIFY(!running_.popupMenu()->isVisible());

    QVERIFY(running_.StartNewGame());
    QContextMenuEvent onCell(QContextMenuEvent::Mouse, QPoint(5, 5), running_.cellPanel(7)->mapToGlobal(QPoint(5, 5)));
    QApplication::sendEvent(running_.cellPanel(7), &onCell);
    QTRY_VERIFY_WITH_TIMEOUT(running_.popupMenu()->isVisible(), CeilingMs());
    running_.popupMenu()->close();
  }

  void aGameStartsPressesAndRepaintsAtTheTick() {
    running_.levelList()->setCurrentIndex(2);
    QTest::mouseClick(running_.newGameButton(), Qt::LeftButton);  // the tick is this test's to give
    QVERIFY(running_.newPanel()->isHidden());
    QCOMPARE(QApplication::focusWidget(), window());
    QCOMPARE(running_.moveLabel()->text(), QStringLiteral("0手目"));
    QCOMPARE(running_.state().levelIndex, 2);
    int pressed = 0;
    // The generator's marks count from 0 while cells and the board count from 1: cell 13 has mark
    // 12 and board[13].
    for (int cell = 1; cell <= 25; ++cell) pressed += (*running_.state().generatorMarks)[static_cast<std::size_t>(cell - 1)];
    // Index 2 is "Level 3", whose board is made from 7 pressed cells.
    QCOMPARE(pressed, 7);
    QVERIFY(running_.repaintTimer().running());
    running_.Tick();
    QVERIFY(!running_.repaintTimer().running());

    const Board before = running_.state().board;
    QTest::mouseClick(running_.cellPanel(13), Qt::LeftButton);
    QCOMPARE(running_.moveLabel()->text(), QStringLiteral("1手目"));
    QCOMPARE(running_.state().board[13], !before[13]);
    // Until the tick the pressed cell shows the glow, whether it has become lit or unlit.
    QCOMPARE(CentrePixel(running_.cellPanel(13)), QColor(255, 208, 208));
    QVERIFY(running_.repaintTimer().running());
    QCOMPARE(running_.repaintTimer().interval(), 500);
    // Giving the tick by hand spares the test the timer's interval; afterwards every cell, the
    // pressed one included, must show its board colour.
    running_.Tick();
    QVERIFY(!running_.repaintTimer().running());
    for (int cell = 1; cell <= 25; ++cell) {
      const QColor expected = running_.state().board[cell] ? QColor(255, 255, 208) : QColor(208, 208, 255);
      QCOMPARE(CentrePixel(running_.cellPanel(cell)), expected);
    }
    // A right click is no press.
    QTest::mouseClick(running_.cellPanel(13), Qt::RightButton);
    QCOMPARE(running_.moveLabel()->text(), QStringLiteral("1手目"));
  }

  // The keyboard's cursor: a navy frame on the cell, which Space presses.
  void theKeyboardsCursorIsDrawnAndPressesItsCell() {
    QTest::mouseClick(running_.newGameButton(), Qt::LeftButton);
    running_.Tick();
    // Samples a pixel near the left edge, halfway down the 41-pixel cell, where the frame runs.
    // The centre is left to CentrePixel(), which reads the cell's own colour.
    const auto frameShows = [](CellPanel* cell) { return cell->grab().toImage().pixelColor(3, 20) == QColor(0, 0, 128); };
    QVERIFY(!frameShows(running_.cellPanel(13)));
    QTest::keyClick(window(), Qt::Key_Left);
    QVERIFY(frameShows(running_.cellPanel(13)));  // the first arrow: the centre
    // With the cursor already showing, an arrow moves it: left from 13 is 12, and the old cell
    // must lose its frame.
    QTest::keyClick(window(), Qt::Key_Left);
    QVERIFY(!frameShows(running_.cellPanel(13)));
    QVERIFY(frameShows(running_.cellPanel(12)));
    const Board before = running_.state().board;
    QTest::keyClick(window(), Qt::Key_Space);
    // The whole board is compared, so a wrong change in any other cell fails as well.
    QCOMPARE(running_.state().board, Pressed(before, 12));
    QCOMPARE(running_.moveLabel()->text(), QStringLiteral("1手目"));
    QCOMPARE(CentrePixel(running_.cellPanel(12)), QColor(255, 208, 208));  // the cursor's frame leaves the glow in view
  }

  // A screen reader sees each cell as a toggle named by its place and the move count, checked while
  // lit, that presses; and the move count as text.
  void screenReadersSeeTheCellsAndTheCount() {
    QTest::mouseClick(running_.newGameButton(), Qt::LeftButton);
    running_.Tick();
    QAccessibleInterface* cell = QAccessible::queryAccessibleInterface(running_.cellPanel(8));
    QVERIFY(cell);
    QCOMPARE(cell->role(), QAccessible::CheckBox);
    // Cell 8 gives 7 / 5 + 1 = 2 for the row and 7 % 5 + 1 = 3 for the column.
    QCOMPARE(cell->text(QAccessible::Name), QStringLiteral("2行3列 0手目"));
    const bool lit = running_.state().board[8];
    QVERIFY(cell->state().checkable);
    // The accessible state's members are bit fields of an integer type; the cast gives QCOMPARE
    // two operands of the same type.
    QCOMPARE(bool(cell->state().checked), lit);
    QCOMPARE(cell->text(QAccessible::Description), QString());
    QAccessibleActionInterface* actions = cell->actionInterface();
    QVERIFY(actions);
    QCOMPARE(actions->actionNames(), QStringList{QAccessibleActionInterface::pressAction()});
    actions->doAction(QAccessibleActionInterface::pressAction());
    QCOMPARE(running_.state().moveCount, 1);
    QCOMPARE(bool(cell->state().checked), !lit);  // at once, though the cell still glows
    QCOMPARE(cell->text(QAccessible::Name), QStringLiteral("2行3列 1手目"));
    QAccessibleInterface* count = QAccessible::queryAccessibleInterface(running_.moveLabel());
    QCOMPARE(count->text(QAccessible::Name), QStringLiteral("1手目"));
    // A cell that was not pressed carries the new count too, since the count is part of every
    // cell's name.
    QCOMPARE(QAccessible::queryAccessibleInterface(running_.cellPanel(25))->text(QAccessible::Name), QStringLiteral("5行5列 1手目"));
  }

  void f1ShowsTheHelpInJapanese() {
    QVERIFY(TopLevel("Help") == nullptr);  // made when first asked for
    running_.levelList()->setFocus();      // wherever the focus is in the window
    // The key goes to the level list, not to the window, so the list must not swallow it.
    QTest::keyClick(running_.levelList(), Qt::Key_F1);
    QWidget* help = TopLevel("Help");
    QVERIFY(help);
    QTRY_VERIFY_WITH_TIMEOUT(help->isVisible(), CeilingMs());
    QCOMPARE(help->windowTitle(), QStringLiteral("Vaxtorin ヘルプ"));
    const QString page = qobject_cast<QTextBrowser*>(help)->toPlainText();
    for (const char* heading : {"遊び方", "キーボードで遊ぶ", "難易度", "手数とランキング", "盤面の保存と呼び出し", "上司対策モード",
                                "透明化", "ファイルの場所", "管理者のパスワード"}) {
      QVERIFY2(page.contains(QString::fromUtf8(heading)), heading);
    }
  }

  void onAJapaneseDesktopQtsOwnButtonsReadInJapanese() {
    // Installed before the question is opened, so that its buttons are made with the Japanese
    // texts.
    InstallQtTranslations(QLocale(QLocale::Japanese, QLocale::Japan));
    QVERIFY(running_.StartNewGame());
    QStringList buttons;
    // The captions are copied inside the act, while the box is certain to exist; the checks come
    // after it has closed.
    auto answer = ModalAnswer([&](QWidget* modal) {
      auto* box = qobject_cast<QMessageBox*>(modal);
      buttons << box->button(QMessageBox::Yes)->text() << box->button(QMessageBox::No)->text();
      box->button(QMessageBox::No)->click();
    });
    running_.menuItem("NerGame")->trigger();
    // Put back before the first check: a failing QVERIFY returns at once and would leave Japanese
    // buttons to the tests that follow.
    InstallQtTranslations(QLocale::c());
    QVERIFY(answer.seen());
    QCOMPARE(buttons.size(), 2);
    // Only the start is compared, which leaves room for a mnemonic after the word.
    QVERIFY2(buttons[0].startsWith(QStringLiteral("はい")), qPrintable(buttons[0]));
    QVERIFY2(buttons[1].startsWith(QStringLiteral("いいえ")), qPrintable(buttons[1]));
    QCOMPARE(QMessageBox(QMessageBox::Question, "", "", QMessageBox::Yes).button(QMessageBox::Yes)->text(),
             QStringLiteral("&Yes"));  // back to Qt's English
  }

  void closingAsksOnlyDuringAGame() {
    // Closes whatever appears, so that an unwanted question fails the check below instead of
    // blocking close().
    ModalAnswer unexpected([](QWidget* modal) { modal->close(); });
    QVERIFY(window()->close());  // a question would have come and gone in the call
    QVERIFY(!unexpected.seen());
  }

  void closeQuestionAnsweredNoKeepsTheGame() {
    QVERIFY(running_.StartNewGame());
    // One press makes the count 1, so a game that was reset after "No" would show in both the
    // board and the count.
    QTest::mouseClick(running_.cellPanel(1), Qt::LeftButton);
    const Board board = running_.state().board;
    auto answer = AnswerNextBox(QMessageBox::No);
    QVERIFY(!window()->close());
    QVERIFY(answer.seen());
    // These values were copied by ModalAnswer before it clicked the button, so they can be read
    // although the box has been answered.
    QCOMPARE(answer.text(), QStringLiteral("プレイ中の盤面がクリアされます。\nよろしいですか？"));
    QCOMPARE(answer.title().trimmed(), QString());
    QCOMPARE(answer.icon(), QMessageBox::Question);
    QCOMPARE(answer.buttons(), int(QMessageBox::Yes | QMessageBox::No));
    QCOMPARE(answer.modality(), Qt::WindowModal);
    QVERIFY(window()->isVisible());
    QCOMPARE(running_.state().board, board);
    QCOMPARE(running_.moveLabel()->text(), QStringLiteral("1手目"));

    // Asked a second time, the window must put the question again, and "Yes" lets the close go
    // through.
    auto yes = AnswerNextBox(QMessageBox::Yes);
    QVERIFY(window()->close());
    QVERIFY(yes.seen());
  }

  void newGameMenuItemBringsBackTheStartPanelOnYes() {
    running_.levelList()->setCurrentIndex(4);
    QVERIFY(running_.StartNewGame());
    QAction* newGame = running_.menuItem("NerGame");
    {
      auto no = AnswerNextBox(QMessageBox::No);
      newGame->trigger();
      QVERIFY(no.seen());
      QVERIFY(running_.newPanel()->isHidden());
    }
    auto yes = AnswerNextBox(QMessageBox::Yes);
    newGame->trigger();
    QVERIFY(yes.seen());
    QVERIFY(running_.newPanel()->isVisible());
    // The chosen level outlives the game; only the panel comes back.
    QCOMPARE(running_.levelList()->currentIndex(), 4);
    // After a game the count reads "0手目", unlike the empty text of a fresh start.
    QCOMPARE(running_.moveLabel()->text(), QStringLiteral("0手目"));
  }

  // The menu's items that open a window or a question, during a game.
  void menuItemsOpenWhatTheyName_data() {
    QTest::addColumn<QString>("item");
    QTest::addColumn<QString>("opens");  // the window's name, or the question's text
    QTest::newRow("Rank") << "Rank" << "RankWin";
    QTest::newRow("About1") << "About1" << "About";
    QTest::newRow("Load") << "Load" << "プレイ中の盤面がクリアされます。\nよろしいですか？";
  }
  void menuItemsOpenWhatTheyName() {
    QFETCH(QString, item);
    QFETCH(QString, opens);
    QVERIFY(running_.StartNewGame());
    QString seen;
    // `seen` is declared before the answer because the act writes to it by reference.
    ModalAnswer answer([&seen](QWidget* modal) {
      auto* box = qobject_cast<QMessageBox*>(modal);
      // A window that is not a message box makes the cast null and is known by its object name; a
      // question is known by its text. The data rows' second column holds whichever applies.
      seen = box ? box->text() : modal->objectName();
      if (box) {
        // "No" refuses to discard the game, which the last check depends on.
        box->button(QMessageBox::No)->click();
      } else {
        modal->close();
      }
    });
    running_.menuItem(qPrintable(item))->trigger();
    QVERIFY(answer.seen());
    QCOMPARE(seen, opens);
    QVERIFY(running_.newPanel()->isHidden());  // the game goes on
  }

  void exitClosesTheWindowAndStoresTheOptions() {
    // Absent at first, so finding the file at the end shows that leaving the program wrote it.
    QVERIFY(!QFile::exists(running_.FilePath("Settings.ini")));
    ModalAnswer unexpected([](QWidget* modal) { modal->close(); });
    running_.menuItem("Exit1")->trigger();
    QVERIFY(!window()->isVisible());
    QVERIFY(!unexpected.seen());
    QVERIFY(QFile::exists(running_.FilePath("Settings.ini")));
  }

  void versionDialogOpensModallyFromBothPlaces() {
    auto fromPanel = ModalAnswer([](QWidget* modal) {
      QCOMPARE(modal->objectName(), QStringLiteral("About"));
      Child<QPushButton>(modal, "Button1")->click();
    });
    QTest::mouseClick(running_.showVersionButton(), Qt::LeftButton);
    QVERIFY(fromPanel.seen());
    // The version dialog blocks the whole application, while the question on closing is modal to
    // its window alone.
    QCOMPARE(fromPanel.modality(), Qt::ApplicationModal);
    QCOMPARE(fromPanel.title(), QStringLiteral("バージョン情報"));

    QVERIFY(running_.StartNewGame());
    auto fromMenu = ModalAnswer([](QWidget* modal) { Child<QPushButton>(modal, "Button1")->click(); });
    running_.menuItem("About1")->trigger();
    // The same pointer both times means one dialog is kept and shown again. A dialog that never
    // came would give null here and fail, so seen() needs no check of its own.
    QCOMPARE(fromMenu.widget(), fromPanel.widget());
  }
};

// Supplies main() with a QApplication and runs the private slots as tests. The class is declared
// in a .cpp file, so its generated moc code has to be included after it.
QTEST_MAIN(MainWindowTest)
#include "main_window_test.moc"
