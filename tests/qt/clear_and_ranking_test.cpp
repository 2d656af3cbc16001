// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Vaxtorin Team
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

#include "base/levels.h"
#include "modal_helpers.h"
#include "program_fixture.h"

using namespace vaxtorin;
using namespace vaxtorin::testing;

class ClearAndRankingTest : public QObject {
  Q_OBJECT

 private:
  RunningProgram running_;
  QWidget* window() { return running_.window(); }

  // A new game at Level 1, repainted, then cleared by pressing the generator's cells: the clearing
  // press's tick is due.
  void ClearANewGame() {
    QTest::mouseClick(running_.newGameButton(), Qt::LeftButton);
    running_.Tick();
    for (int cell = 1; cell <= 25; ++cell) {
      if ((*running_.state().generatorMarks)[static_cast<std::size_t>(cell - 1)]) {
        QTest::mouseClick(running_.cellPanel(cell), Qt::LeftButton);
      }
    }
    QVERIFY(running_.state().board.AllOff());
    QVERIFY(running_.repaintTimer().running());
  }

  // Answers the congratulation and then the name box (Cancel), noting each in `events`.
  ModalAnswer AnswerClear(QStringList& events) {
    return ModalAnswer({[&events](QWidget* modal) {
                          events << static_cast<QMessageBox*>(modal)->text();
                          static_cast<QMessageBox*>(modal)->button(QMessageBox::Ok)->click();
                        },
                        [&events](QWidget* modal) {
                          events << QStringLiteral("name box");
                          Child<QPushButton>(modal, "Cancel")->click();
                        }});
  }

  // Opens the ranking from the start panel and reads its rows, then closes it.
  QStringList RankingRows() {
    QStringList rows;
    ModalAnswer read([&rows](QWidget* rank) {
      QCOMPARE(rank->objectName(), QStringLiteral("RankWin"));
      QCOMPARE(QApplication::focusWidget(), Child(rank, "CloseBtn"));
      for (int row = 1; row <= kLevelCount; ++row) {
        rows << Child<QLabel>(rank, QStringLiteral("Level%1").arg(row))->text() + " " +
                    Child<QLabel>(rank, QStringLiteral("Name%1").arg(row))->text() + " " +
                    Child<QLabel>(rank, QStringLiteral("Te%1").arg(row))->text();
      }
      Child<QPushButton>(rank, "CloseBtn")->click();
    });
    QTest::mouseClick(running_.showRankButton(), Qt::LeftButton);
    return rows;
  }

 private slots:
  void init() { QVERIFY(running_.Start()); }
  void cleanup() { running_.Stop(); }

  void aWholeGameToItsClearIsRecordedAndShownInTheRanking() {
    QTest::mouseClick(running_.newGameButton(), Qt::LeftButton);
    running_.Tick();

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
                           auto* field = Child<QLineEdit>(modal, "Field");
                           nameTitle = modal->windowTitle();
                           nameLimit = field->maxLength();
                           QVERIFY(field->text().isEmpty());
                           // Pasted with a line break: the one-line field keeps the first line.
                           QGuiApplication::clipboard()->setText(QStringLiteral("テスター\nName5=Forged\r\n"));
                           field->paste();
                           pasted = field->text();
                           QTest::keyClick(field, Qt::Key_Return);  // OK is the default button
                         }});
    for (int cell = 1; cell <= 25; ++cell) {
      if ((*running_.state().generatorMarks)[static_cast<std::size_t>(cell - 1)]) {
        QTest::mouseClick(running_.cellPanel(cell), Qt::LeftButton);
      }
    }
    QVERIFY(running_.state().board.AllOff());
    QVERIFY(running_.newPanel()->isHidden());
    running_.Tick();  // the congratulation and the name box are answered while the tick runs
    QVERIFY(running_.newPanel()->isVisible());
    QCOMPARE(answers.answered(), 2);
    QCOMPARE(congratulation, QStringLiteral("お見事！クリアーです"));
    QCOMPARE(icon, QMessageBox::Information);
    QCOMPARE(buttons, int(QMessageBox::Ok));
    QCOMPARE(modality, Qt::ApplicationModal);
    QCOMPARE(nameTitle.trimmed(), QString());
    QCOMPARE(nameLimit, 255);
    QCOMPARE(pasted, QStringLiteral("テスター"));
    QVERIFY(!running_.repaintTimer().running());

    const QStringList rows = RankingRows();
    QCOMPARE(rows.size(), kLevelCount);
    QCOMPARE(rows[0], QStringLiteral("Level1 テスター 3手"));
    for (int row = 2; row <= kLevelCount; ++row) QCOMPARE(rows[row - 1], QStringLiteral("Level%1 名無しさん 1000手").arg(row));
  }

  // The repaint timer keeps running while a question is open, and its tick comes inside it: the clear
  // is congratulated and recorded and the start panel shown, all before the question is answered.
  void theRepaintTickComesInsideAnOpenQuestion_data() {
    QTest::addColumn<bool>("closing");  // the question before closing, or the menu's new game
    QTest::addColumn<QMessageBox::StandardButton>("answer");
    QTest::newRow("new game from the menu, then Yes") << false << QMessageBox::Yes;
    QTest::newRow("new game from the menu, then No") << false << QMessageBox::No;
    QTest::newRow("closing the window, then No") << true << QMessageBox::No;
  }
  void theRepaintTickComesInsideAnOpenQuestion() {
    QFETCH(bool, closing);
    QFETCH(QMessageBox::StandardButton, answer);
    ClearANewGame();
    QStringList events;
    ModalAnswer question([&](QWidget* modal) {
      events << static_cast<QMessageBox*>(modal)->text();
      ModalAnswer clear = AnswerClear(events);
      running_.Tick();
      events << (running_.newPanel()->isVisible() ? "start panel" : "no start panel");
      static_cast<QMessageBox*>(modal)->button(answer)->click();
    });
    if (closing) {
      window()->close();
    } else {
      running_.menuItem("NerGame")->trigger();
    }
    QCOMPARE(question.answered(), 1);
    QCOMPARE(events, (QStringList{"プレイ中の盤面がクリアされます。\nよろしいですか？", "お見事！クリアーです", "name box",
                                  "start panel"}));
    QVERIFY(running_.newPanel()->isVisible());
    QVERIFY(window()->isVisible());
    QVERIFY(!running_.repaintTimer().running());
    QVERIFY(ReadPlain(running_.FilePath("Settings.ini")).contains("Level0=3\r\n"));
  }

  // The timer is stopped before the congratulation: inside the name box a tick has nothing to do.
  void noTickComesInsideTheNameBox() {
    ClearANewGame();
    QStringList events;
    std::vector<std::function<void(QWidget*)>> acts = {
        [&events](QWidget* modal) {
          events << static_cast<QMessageBox*>(modal)->text();
          static_cast<QMessageBox*>(modal)->button(QMessageBox::Ok)->click();
        },
        [&](QWidget* modal) {
          events << (running_.repaintTimer().running() ? "timer running" : "timer stopped");
          running_.Tick();
          Child<QLineEdit>(modal, "Field")->setText(QStringLiteral("Ann"));
          Child<QPushButton>(modal, "OK")->click();
        }};
    // Nothing more may come; whatever does is noted and closed.
    acts.insert(acts.end(), 4, [&events](QWidget* modal) {
      events << modal->metaObject()->className();
      modal->close();
    });
    ModalAnswer answers(acts);
    running_.Tick();
    QCOMPARE(events, (QStringList{"お見事！クリアーです", "timer stopped"}));
    QVERIFY(ReadPlain(running_.FilePath("Settings.ini")).contains("Name0=Ann\r\nLevel0=3"));
  }

  // Whatever the number of levels: each label, fitted to its text as the window shows, lies inside the
  // panel, and the panel and the buttons inside the window, the buttons under the panel.
  void everyLevelsLabelsSitInsideThePanel() {
    ModalAnswer check([](QWidget* rank) {
      const QWidget* panel = Child(rank, "Panel1");
      QVERIFY(rank->rect().contains(panel->geometry()));
      for (int row = 1; row <= kLevelCount; ++row) {
        for (const char* label : {"Level", "Name", "Te"}) {
          const QWidget* shown = Child(rank, QStringLiteral("%1%2").arg(label).arg(row));
          QCOMPARE(shown->parentWidget(), panel);
          QVERIFY2(panel->contentsRect().contains(shown->geometry()), qPrintable(shown->objectName()));
        }
      }
      for (const char* name : {"Clear", "CloseBtn"}) {
        const QWidget* button = Child(rank, name);
        QVERIFY2(rank->rect().contains(button->geometry()) && button->y() > panel->geometry().bottom(), name);
      }
      Child<QPushButton>(rank, "CloseBtn")->click();
    });
    QTest::mouseClick(running_.showRankButton(), Qt::LeftButton);
    QCOMPARE(check.answered(), 1);
  }

  void theRankingWindowIsLaidOutAndResetsAfterYes() {
    QWidget* rank = MadeByOpeningOnce(running_.menuItem("Rank"));
    QCOMPARE(rank->windowTitle(), QStringLiteral("ランキング"));
    QCOMPARE(rank->size(), QSize(169, 337 + 40 * (kLevelCount - 7)));  // as designed for seven levels, a row more per level
    QVERIFY(!(rank->windowFlags() & Qt::WindowMinimizeButtonHint));
    QVERIFY(!(rank->windowFlags() & Qt::WindowMaximizeButtonHint));
    QCOMPARE(Child<QLabel>(rank, "Level4")->text(), QStringLiteral("Level4"));
    // The count at its designed place, or moved left just enough to end at the panel's inner edge.
    const QLabel* te7 = Child<QLabel>(rank, "Te7");
    QCOMPARE(te7->y(), 264);
    QVERIFY(te7->x() == 112 || (te7->x() < 112 && te7->geometry().right() == te7->parentWidget()->contentsRect().right()));
    QVERIFY(!QFile::exists(running_.FilePath("Settings.ini")));
    QCOMPARE(RankingRows().at(3), QStringLiteral("Level4 名無しさん 1000手"));
    QVERIFY(!QFile::exists(running_.FilePath("Settings.ini")));

    QString question;
    ModalAnswer session({[&](QWidget* modal) {
                           QCOMPARE(modal, rank);
                           // Clicked later: the question it opens runs a loop of its own.
                           QTimer::singleShot(0, Child<QPushButton>(rank, "Clear"), &QPushButton::click);
                         },
                         [&](QWidget* modal) {
                           question = static_cast<QMessageBox*>(modal)->text();
                           QCOMPARE(modal->windowModality(), Qt::WindowModal);
                           QCOMPARE(modal->parentWidget(), rank);
                           static_cast<QMessageBox*>(modal)->button(QMessageBox::No)->click();
                           QTimer::singleShot(0, [rank] { Child<QPushButton>(rank, "Clear")->click(); });
                         },
                         [&](QWidget* modal) {
                           static_cast<QMessageBox*>(modal)->button(QMessageBox::Yes)->click();
                           // Once the answer has taken the question away, the ranking is still open.
                           WhenReady([question = QPointer<QWidget>(modal)] { return QApplication::activeModalWidget() != question; },
                                     [rank] {
                                       QVERIFY(rank->isVisible());
                                       Child<QPushButton>(rank, "CloseBtn")->click();
                                     },
                                     "the question before the ranking is cleared stayed open");
                         }});
    QTest::mouseClick(running_.showRankButton(), Qt::LeftButton);
    QTRY_COMPARE_WITH_TIMEOUT(session.answered(), 3, CeilingMs());
    QCOMPARE(question, QStringLiteral("ランキングがクリアされます。\nよろしいですか？"));
    QVERIFY(QFile::exists(running_.FilePath("Settings.ini")));
    QVERIFY(!rank->isVisible());
  }
};

QTEST_MAIN(ClearAndRankingTest)
#include "clear_and_ranking_test.moc"
