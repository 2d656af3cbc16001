// A whole game to its clear through the real widgets, and the ranking window.
#include <QClipboard>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QTemporaryDir>
#include <QtTest>
#include <memory>

#include "app/qt/cell_panel.h"
#include "app/qt/input_box.h"
#include "app/qt/main_window.h"
#include "app/qt/program.h"
#include "modal_helpers.h"
#include "program_fixture.h"
#include "storage/qt/rank_window.h"

using namespace vaxtorin;
using namespace vaxtorin::testing;

class ClearAndRankingTest : public QObject {
  Q_OBJECT

 private:
  RunningProgram running_;
  MainWindow* window() { return running_.window(); }

  // Opens the ranking from the start panel and reads its rows, then closes it.
  QStringList RankingRows() {
    QStringList rows;
    ModalAnswer read([&rows](QWidget* modal) {
      auto* rank = qobject_cast<RankWindow*>(modal);
      QVERIFY(rank);
      QCOMPARE(QApplication::focusWidget(), rank->closeButton());
      for (int row = 1; row <= 7; ++row) {
        rows << rank->levelLabel(row)->text() + " " + rank->nameLabel(row)->text() + " " + rank->movesLabel(row)->text();
      }
      rank->closeButton()->click();
    });
    QTest::mouseClick(window()->showRankButton(), Qt::LeftButton);
    return rows;
  }

 private slots:
  void init() { QVERIFY(running_.Start()); }
  void cleanup() { running_.Stop(); }

  void aWholeGameToItsClearIsRecordedAndShownInTheRanking() {
    QTest::mouseClick(window()->newGameButton(), Qt::LeftButton);
    QTRY_VERIFY_WITH_TIMEOUT(!window()->tim1().isActive(), 2000);

    QString congratulation;
    QMessageBox::Icon icon = QMessageBox::NoIcon;
    int buttons = 0;
    Qt::WindowModality modality = Qt::NonModal;
    QString nameTitle;
    int nameLimit = 0;
    QString pasted;
    ModalAnswer answers({[&](QWidget* modal) {
                           auto* box = qobject_cast<QMessageBox*>(modal);
                           QVERIFY(box);
                           congratulation = box->text();
                           icon = box->icon();
                           buttons = box->standardButtons();
                           modality = box->windowModality();
                           QVERIFY(box->windowTitle().trimmed().isEmpty());
                           box->button(QMessageBox::Ok)->click();
                         },
                         [&](QWidget* modal) {
                           auto* box = qobject_cast<InputBox*>(modal);
                           QVERIFY(box);
                           nameTitle = box->windowTitle();
                           nameLimit = box->field()->maxLength();
                           QVERIFY(box->field()->text().isEmpty());
                           // Pasted with a line break: the one-line field keeps the first line.
                           QGuiApplication::clipboard()->setText(QStringLiteral("テスター\nName5=Forged\r\n"));
                           box->field()->paste();
                           pasted = box->field()->text();
                           QTest::keyClick(box->field(), Qt::Key_Return);  // OK is the default button
                         }});
    for (int cell = 1; cell <= 25; ++cell) {
      if ((*running_.program().state.generatorMarks)[static_cast<std::size_t>(cell - 1)]) {
        QTest::mouseClick(window()->cellPanel(cell), Qt::LeftButton);
      }
    }
    QVERIFY(running_.program().state.board.AllOff());
    QVERIFY(window()->newPanel()->isHidden());
    QTRY_VERIFY_WITH_TIMEOUT(window()->newPanel()->isVisible(), 3000);
    QCOMPARE(answers.answered(), 2);
    QCOMPARE(congratulation, QStringLiteral("お見事！クリアーです"));
    QCOMPARE(icon, QMessageBox::Information);
    QCOMPARE(buttons, int(QMessageBox::Ok));
    QCOMPARE(modality, Qt::ApplicationModal);
    QCOMPARE(nameTitle.trimmed(), QString());
    QCOMPARE(nameLimit, 255);
    QCOMPARE(pasted, QStringLiteral("テスター"));
    QVERIFY(!window()->tim1().isActive());

    const QStringList rows = RankingRows();
    QCOMPARE(rows.size(), 7);
    QCOMPARE(rows[0], QStringLiteral("Level1 テスター 3手"));
    QCOMPARE(rows[5], QStringLiteral("Level6 名無しさん 1000手"));
    QCOMPARE(rows[6], QStringLiteral("Level7 名無しさん 1000手"));
  }

  void theRankingWindowIsLaidOutAndResetsAfterYes() {
    RankWindow& rank = *running_.program().rankWin;
    QCOMPARE(rank.windowTitle(), QStringLiteral("ランキング"));
    QCOMPARE(rank.size(), QSize(169, 337));
    QVERIFY(!(rank.windowFlags() & Qt::WindowMinimizeButtonHint));
    QVERIFY(!(rank.windowFlags() & Qt::WindowMaximizeButtonHint));
    QCOMPARE(rank.levelLabel(4)->text(), QStringLiteral("Level4"));
    QCOMPARE(rank.movesLabel(7)->pos(), QPoint(112, 264));
    QVERIFY(!QFile::exists(running_.FilePath("Settings.ini")));
    QCOMPARE(RankingRows().at(3), QStringLiteral("Level4 名無しさん 1000手"));
    QVERIFY(!QFile::exists(running_.FilePath("Settings.ini")));

    QString question;
    ModalAnswer session({[&](QWidget* modal) {
                           auto* shown = qobject_cast<RankWindow*>(modal);
                           QVERIFY(shown);
                           // Clicked later: the question it opens runs a loop of its own.
                           QTimer::singleShot(0, shown->clearButton(), &QPushButton::click);
                         },
                         [&](QWidget* modal) {
                           question = static_cast<QMessageBox*>(modal)->text();
                           QCOMPARE(modal->windowModality(), Qt::WindowModal);
                           QCOMPARE(modal->parentWidget(), running_.program().rankWin.get());
                           static_cast<QMessageBox*>(modal)->button(QMessageBox::No)->click();
                           QTimer::singleShot(0, [this] { running_.program().rankWin->clearButton()->click(); });
                         },
                         [&](QWidget* modal) {
                           static_cast<QMessageBox*>(modal)->button(QMessageBox::Yes)->click();
                           QTimer::singleShot(50, [this] {
                             QVERIFY(running_.program().rankWin->isVisible());
                             running_.program().rankWin->closeButton()->click();
                           });
                         }});
    QTest::mouseClick(window()->showRankButton(), Qt::LeftButton);
    QTRY_COMPARE(session.answered(), 3);
    QCOMPARE(question, QStringLiteral("ランキングがクリアされます。\nよろしいですか？"));
    QVERIFY(QFile::exists(running_.FilePath("Settings.ini")));
    QVERIFY(!running_.program().rankWin->isVisible());
  }
};

QTEST_MAIN(ClearAndRankingTest)
#include "clear_and_ranking_test.moc"
