// The main window driven through its real widgets.
#include <QComboBox>
#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QStatusBar>
#include <QTemporaryDir>
#include <QtTest>
#include <memory>

#include "app/qt/cell_panel.h"
#include "app/qt/main_window.h"
#include "app/qt/program.h"
#include "modal_helpers.h"
#include "program_fixture.h"
#include "options/qt/about_dialog.h"
#include "puzzle/qt/control_window.h"

using namespace vaxtorin;
using namespace vaxtorin::testing;

class MainWindowTest : public QObject {
  Q_OBJECT

 private:
  RunningProgram running_;
  MainWindow* window() { return running_.window(); }

  void StartGame() {
    QTest::mouseClick(window()->newGameButton(), Qt::LeftButton);
    QVERIFY(window()->newPanel()->isHidden());
  }

 private slots:
  void init() { QVERIFY(running_.Start()); }
  void cleanup() { running_.Stop(); }

  void layoutIsAsDesigned() {
    QCOMPARE(window()->windowTitle(), QStringLiteral("Vaxtorin"));
    QCOMPARE(window()->size(), QSize(201, 219));
    QCOMPARE(window()->minimumSize(), window()->maximumSize());
    QVERIFY(!(window()->windowFlags() & Qt::WindowMaximizeButtonHint));
    QVERIFY(window()->windowFlags() & Qt::WindowMinimizeButtonHint);
    for (int cell = 1; cell <= 25; ++cell) {
      const QRect expected(40 * ((cell - 1) % 5), 40 * ((cell - 1) / 5), 41, 41);
      QCOMPARE(window()->cellPanel(cell)->geometry(), expected);
      QCOMPARE(window()->cellPanel(cell)->cursor().shape(), Qt::PointingHandCursor);
    }
    QCOMPARE(window()->statusBar()->geometry(), QRect(0, 200, 201, 19));
    QCOMPARE(window()->newPanel()->geometry(), QRect(0, 0, 201, 219));
    QVERIFY(window()->newPanel()->isVisible());
    QCOMPARE(window()->moveLabel()->text(), QString());
    QCOMPARE(window()->font().pixelSize(), 12);
    QVERIFY(window()->font().families().contains(QStringLiteral("IPAPGothic")));

    QComboBox* level = window()->levelList();
    QCOMPARE(level->count(), 7);
    for (int item = 0; item < 7; ++item) QCOMPARE(level->itemText(item), QStringLiteral("Level %1").arg(item + 1));
    QCOMPARE(level->currentIndex(), 0);
    QCOMPARE(QApplication::focusWidget(), level);
    const QList<QWidget*> tabOrder = {level, window()->newGameButton(), window()->continueButton(),
                                      window()->showRankButton(), window()->showVersionButton()};
    for (int i = 0; i + 1 < tabOrder.size(); ++i) {
      QWidget* next = tabOrder[i]->nextInFocusChain();
      while (!(next->focusPolicy() & Qt::TabFocus)) next = next->nextInFocusChain();
      QCOMPARE(next, tabOrder[i + 1]);
    }
    QCOMPARE(window()->newGameButton()->text(), QStringLiteral("新規ゲーム開始"));
    QCOMPARE(window()->continueButton()->text(), QStringLiteral("続きから（ファイルを開く）"));
  }

  void popupMenuHoldsEveryItemInOrder() {
    QStringList captions;
    for (QAction* action : window()->popupMenu()->actions()) {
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
    QContextMenuEvent onPanel(QContextMenuEvent::Mouse, QPoint(100, 100), window()->mapToGlobal(QPoint(100, 100)));
    QApplication::sendEvent(window()->newPanel(), &onPanel);
    QVERIFY(!window()->popupMenu()->isVisible());

    StartGame();
    QContextMenuEvent onCell(QContextMenuEvent::Mouse, QPoint(5, 5), window()->cellPanel(7)->mapToGlobal(QPoint(5, 5)));
    QApplication::sendEvent(window()->cellPanel(7), &onCell);
    QTRY_VERIFY(window()->popupMenu()->isVisible());
    window()->popupMenu()->close();
  }

  void aGameStartsPressesAndRepaintsWithTheRealTimer() {
    window()->levelList()->setCurrentIndex(2);
    StartGame();
    QCOMPARE(QApplication::focusWidget(), window());
    QCOMPARE(window()->moveLabel()->text(), QStringLiteral("0手目"));
    QCOMPARE(running_.program().state.levelIndex, 2);
    int pressed = 0;
    for (int cell = 1; cell <= 25; ++cell) {
      const bool marked = (*running_.program().state.generatorMarks)[static_cast<std::size_t>(cell - 1)];
      pressed += marked;
      QVERIFY(running_.program().controlWindow->label(cell)->text().endsWith(marked ? "-○" : "-×"));
    }
    QCOMPARE(pressed, 7);
    QTRY_VERIFY_WITH_TIMEOUT(!window()->tim1().isActive(), 2000);

    const Board before = running_.program().state.board;
    QTest::mouseClick(window()->cellPanel(13), Qt::LeftButton);
    QCOMPARE(window()->moveLabel()->text(), QStringLiteral("1手目"));
    QCOMPARE(running_.program().state.board[13], !before[13]);
    QCOMPARE(CentrePixel(window()->cellPanel(13)), QColor(255, 208, 208));
    QVERIFY(window()->tim1().isActive());
    QTest::qWait(200);
    QCOMPARE(CentrePixel(window()->cellPanel(13)), QColor(255, 208, 208));
    QTRY_VERIFY_WITH_TIMEOUT(!window()->tim1().isActive(), 1000);
    for (int cell = 1; cell <= 25; ++cell) {
      const QColor expected = running_.program().state.board[cell] ? QColor(255, 255, 208) : QColor(208, 208, 255);
      QCOMPARE(CentrePixel(window()->cellPanel(cell)), expected);
    }
    // A right click is no press.
    QTest::mouseClick(window()->cellPanel(13), Qt::RightButton);
    QCOMPARE(window()->moveLabel()->text(), QStringLiteral("1手目"));
  }

  void closingAsksOnlyDuringAGame() {
    ModalAnswer unexpected([](QWidget* modal) { modal->close(); });
    QVERIFY(window()->close());
    QTest::qWait(50);
    QVERIFY(!unexpected.seen());
  }

  void closeQuestionAnsweredNoKeepsTheGame() {
    StartGame();
    QTest::mouseClick(window()->cellPanel(1), Qt::LeftButton);
    const Board board = running_.program().state.board;
    auto answer = AnswerNextBox(QMessageBox::No);
    QVERIFY(!window()->close());
    QVERIFY(answer.seen());
    QCOMPARE(answer.text(), QStringLiteral("プレイ中の盤面がクリアされます。\nよろしいですか？"));
    QCOMPARE(answer.title().trimmed(), QString());
    QCOMPARE(answer.icon(), QMessageBox::Question);
    QCOMPARE(answer.buttons(), int(QMessageBox::Yes | QMessageBox::No));
    QCOMPARE(answer.modality(), Qt::WindowModal);
    QVERIFY(window()->isVisible());
    QCOMPARE(running_.program().state.board, board);
    QCOMPARE(window()->moveLabel()->text(), QStringLiteral("1手目"));

    auto yes = AnswerNextBox(QMessageBox::Yes);
    QVERIFY(window()->close());
    QVERIFY(yes.seen());
  }

  void newGameMenuItemBringsBackTheStartPanelOnYes() {
    window()->levelList()->setCurrentIndex(4);
    StartGame();
    QAction* newGame = window()->popupMenu()->actions().first();
    {
      auto no = AnswerNextBox(QMessageBox::No);
      newGame->trigger();
      QVERIFY(no.seen());
      QVERIFY(window()->newPanel()->isHidden());
    }
    auto yes = AnswerNextBox(QMessageBox::Yes);
    newGame->trigger();
    QVERIFY(yes.seen());
    QVERIFY(window()->newPanel()->isVisible());
    QCOMPARE(window()->levelList()->currentIndex(), 4);
    QCOMPARE(window()->moveLabel()->text(), QStringLiteral("0手目"));
  }

  void versionDialogOpensModallyFromBothPlaces() {
    auto fromPanel = ModalAnswer([](QWidget* modal) {
      QVERIFY(qobject_cast<AboutDialog*>(modal));
      static_cast<AboutDialog*>(modal)->closeButton()->click();
    });
    QTest::mouseClick(window()->showVersionButton(), Qt::LeftButton);
    QVERIFY(fromPanel.seen());
    QCOMPARE(fromPanel.modality(), Qt::ApplicationModal);
    QCOMPARE(fromPanel.title(), QStringLiteral("バージョン情報"));

    StartGame();
    auto fromMenu = ModalAnswer([](QWidget* modal) { static_cast<AboutDialog*>(modal)->closeButton()->click(); });
    window()->popupMenu()->actions().at(window()->popupMenu()->actions().size() - 3)->trigger();
    QCOMPARE(fromMenu.widget(), fromPanel.widget());
  }
};

QTEST_MAIN(MainWindowTest)
#include "main_window_test.moc"
