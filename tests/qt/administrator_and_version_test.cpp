// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Vaxtorin Team
// The administrator window behind Ctrl+K and its password, and the version dialog.
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QtTest>

#include <atomic>
#include <future>

#include "modal_helpers.h"
#include "ui/input_box.h"
#include "program_fixture.h"

using namespace vaxtorin;
using namespace vaxtorin::testing;

class AdministratorAndVersionTest : public QObject {
  Q_OBJECT

 private:
  RunningProgram running_;
  QWidget* controlWindow() { return TopLevel("ControlWindow"); }

  QStringList Labels() {
    QStringList texts;
    for (int cell = 1; cell <= 25; ++cell) texts << Child<QLabel>(controlWindow(), QStringLiteral("Label%1").arg(cell))->text();
    return texts;
  }
  int Marked() { return static_cast<int>(Labels().filter(QStringLiteral("-○")).size()); }

  void StartGame(int level) {
    running_.levelList()->setCurrentIndex(level);
    QTest::mouseClick(running_.newGameButton(), Qt::LeftButton);
    running_.Tick();
  }

  // Ctrl+K on the main window; the login box (if any) gets `typed` and OK, or Cancel.
  ModalAnswer Login(std::optional<QString> typed, QString* caption = nullptr, QString* prompt = nullptr,
                    QLineEdit::EchoMode* echo = nullptr) {
    ModalAnswer answer([=](QWidget* box) {
      if (caption) *caption = box->windowTitle();
      if (prompt) *prompt = box->findChild<QLabel*>()->text();
      auto* field = Child<QLineEdit>(box, "Field");
      if (echo) *echo = field->echoMode();
      if (!typed) {
        Child<QPushButton>(box, "Cancel")->click();
        return;
      }
      field->setText(*typed);
      Child<QPushButton>(box, "OK")->click();
      // While the password is checked, only Cancel and the close box work.
      QVERIFY(!field->isEnabled() && !Child<QPushButton>(box, "OK")->isEnabled());
      QVERIFY(Child<QPushButton>(box, "Cancel")->isEnabled());
    });
    QTest::keyClick(QApplication::focusWidget() ? QApplication::focusWidget() : running_.window(), Qt::Key_K,
                    Qt::ControlModifier);
    return answer;
  }

 private slots:
  void init() { QVERIFY(running_.Start()); }
  void cleanup() { running_.Stop(); }

  void beforeAnyGameTheWindowShowsTheBlocksUnmarked() {
    QVERIFY(!controlWindow());  // made when the administrator first logs in
    // The keys on the window itself before any new game, as when a saved board is continued.
    running_.window()->setFocus();
    auto login = Login(QStringLiteral("quorbetz"));
    QTRY_VERIFY_WITH_TIMEOUT(controlWindow() && controlWindow()->isVisible(), CeilingMs());
    QStringList plain;
    for (int cell = 1; cell <= 25; ++cell) plain << QStringLiteral("Block%1").arg(cell);
    QCOMPARE(Labels(), plain);
  }

  void theLabelsShowTheGeneratorsPressesAndFollowEachNewGame() {
    StartGame(0);
    QVERIFY(!controlWindow());
    auto login = Login(QStringLiteral("quorbetz"));
    QTRY_VERIFY_WITH_TIMEOUT(controlWindow() && controlWindow()->isVisible(), CeilingMs());
    QWidget* window = controlWindow();
    QCOMPARE(window->windowTitle(), QStringLiteral("Control Window for Administrator"));
    QCOMPARE(window->size(), QSize(329, 122));
    QCOMPARE(Child<QLabel>(window, "Label14")->pos(), QPoint(8 + 64 * 3, 8 + 24 * 2));
    // The game played before the window was made.
    QCOMPARE(Marked(), 3);
    QCOMPARE(Labels().filter(QStringLiteral("-×")).size(), 22);
    for (int cell = 1; cell <= 25; ++cell) {
      const bool marked = (*running_.state().generatorMarks)[static_cast<std::size_t>(cell - 1)];
      QCOMPARE(Labels()[cell - 1], QStringLiteral("Block%1").arg(cell) + (marked ? "-○" : "-×"));
    }
    const auto newGame = [this](int level) {
      running_.window()->activateWindow();
      QVERIFY(QTest::qWaitForWindowActive(running_.window(), CeilingMs()));
      auto yes = AnswerNextBox(QMessageBox::Yes);
      running_.menuItem("NerGame")->trigger();
      StartGame(level);
    };
    newGame(6);
    QCOMPARE(Marked(), 15);  // the open window followed the new game
    window->close();
    newGame(0);
    QCOMPARE(Marked(), 15);  // hidden, the window changes nothing that a screen reader would hear
    auto again = Login(QStringLiteral("quorbetz"));
    QTRY_VERIFY_WITH_TIMEOUT(window->isVisible(), CeilingMs());
    QCOMPARE(Marked(), 3);
  }

  void onlyCtrlKOnTheWindowItselfAndTheRightPasswordOpenTheWindow() {
    QTest::mouseClick(running_.newGameButton(), Qt::LeftButton);  // the keys now go to the window
    QString caption;
    QString prompt;
    QLineEdit::EchoMode echo = QLineEdit::Normal;
    // A wrong password and Cancel (the hash's own tests hold the other wrong ones).
    for (const std::optional<QString>& wrong : {std::optional<QString>(QStringLiteral("Quorbetz")), std::optional<QString>()}) {
      auto answer = Login(wrong, &caption, &prompt, &echo);
      QTRY_VERIFY_WITH_TIMEOUT(answer.seen(), CeilingMs());
      // The check runs on a thread of its own (a fraction of a second, longer under the sanitizers):
      // the box closes once it ends.
      QTRY_VERIFY_WITH_TIMEOUT(QApplication::activeModalWidget() == nullptr, CeilingMs());
      QVERIFY(!controlWindow());  // not even made
    }
    QCOMPARE(caption, QStringLiteral("Control Window for Administrator"));
    QCOMPARE(prompt, QStringLiteral("Login Password"));
    QCOMPARE(echo, QLineEdit::Password);

    {
      auto noBox = ModalAnswer([](QWidget* modal) { modal->close(); });
      QTest::keyClick(running_.window(), Qt::Key_K);  // K alone: a box would have come and gone in the call
      QVERIFY(!noBox.seen());
    }
    auto right = Login(QStringLiteral("quorbetz"));
    QTRY_VERIFY_WITH_TIMEOUT(controlWindow() && controlWindow()->isVisible(), CeilingMs());
    // A second login only brings it to the front; closing hides it.
    running_.window()->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(running_.window(), CeilingMs()));
    auto again = Login(QStringLiteral("quorbetz"));
    QTRY_VERIFY_WITH_TIMEOUT(again.seen(), CeilingMs());
    QTRY_COMPARE_WITH_TIMEOUT(QApplication::activeWindow(), controlWindow(), CeilingMs());
    QVERIFY(controlWindow()->close());
    QVERIFY(!controlWindow()->isVisible());
  }

  // A check that takes its time (a slow machine, or a hash that costs more than it should) never holds
  // up the box: Cancel, Esc and the close box close it at once, and its answer goes nowhere.
  void closingTheLoginBoxNeverWaitsForTheCheck() {
    const std::pair<const char*, std::function<void(QDialog*)>> closes[] = {
        {"Cancel", [](QDialog* box) { Child<QPushButton>(box, "Cancel")->click(); }},
        {"Esc", [](QDialog* box) { QTest::keyClick(box, Qt::Key_Escape); }},
        {"the close box", [](QDialog* box) { box->close(); }},
    };
    for (const auto& [name, close] : closes) {
      std::promise<void> release;
      std::shared_future<void> released = release.get_future().share();
      std::atomic<bool> checked = false;
      ModalAnswer answer([&, close = close](QWidget* modal) {
        auto* box = qobject_cast<QDialog*>(modal);
        QVERIFY(box);
        Child<QLineEdit>(box, "Field")->setText(QStringLiteral("quorbetz"));
        Child<QPushButton>(box, "OK")->click();
        QVERIFY(box->isVisible());
        close(box);
      });
      const bool opened = InputBox::AskPassword(QStringLiteral("Control Window for Administrator"),
                                                QStringLiteral("Login Password"), [&](const std::string&) {
                                                  released.wait();
                                                  checked = true;
                                                  return true;
                                                });
      QVERIFY2(answer.seen(), name);
      QVERIFY2(!opened, name);
      QVERIFY2(!checked, name);  // the box closed while the check was still running
      release.set_value();
      QTRY_VERIFY2_WITH_TIMEOUT(checked, name, CeilingMs());
      QTest::qWait(0);  // the check's end reaches no box
    }
  }

  void ctrlKOnAStartPanelControlOpensNothing() {
    running_.levelList()->setFocus();
    auto noBox = ModalAnswer([](QWidget* modal) { modal->close(); });
    QTest::keyClick(running_.levelList(), Qt::Key_K, Qt::ControlModifier | Qt::ShiftModifier);
    QVERIFY(!noBox.seen());
  }

  // Each label at its place, showing its whole text: a desktop's fonts draw a little wider and lower
  // than the layout's, and "v.1.09" lost the right stroke of its 9, the link its underline.
  // They are measured when the dialog is first shown, so the check is made while it is.
  void theVersionDialogsLabelsShowTheirWholeTextAtTheirPlaces_data() {
    QTest::addColumn<QRect>("laidOut");
    QTest::newRow("Label1") << QRect(24, 8, 158, 21);
    QTest::newRow("Label2") << QRect(152, 32, 44, 16);
    QTest::newRow("URLLabel1") << QRect(8, 64, 193, 13);
  }
  void theVersionDialogsLabelsShowTheirWholeTextAtTheirPlaces() {
    QFETCH(QRect, laidOut);
    const QString name = QString::fromUtf8(QTest::currentDataTag());
    auto shown = ModalAnswer([&](QWidget* about) {
      auto* label = Child<QLabel>(about, name);
      QCOMPARE(label->pos(), laidOut.topLeft());
      QVERIFY(label->width() >= laidOut.width() && label->height() >= laidOut.height());
      const QRect text = label->fontMetrics().boundingRect(label->text());
      QVERIFY(label->width() >= text.width() && label->height() >= label->fontMetrics().height());
      QVERIFY(label->geometry().right() < label->parentWidget()->width() - 1);  // inside the panel's border
      QTest::keyClick(Child(about, "Button1"), Qt::Key_Return);
    });
    QTest::mouseClick(running_.showVersionButton(), Qt::LeftButton);
    QVERIFY(shown.seen());
  }

  void theVersionDialogsLinkIsUnderlined() {
    auto shown = ModalAnswer([&](QWidget* about) {
      // The link's underline is drawn: a row of its navy under most of its text.
      auto* link = Child<QLabel>(about, "URLLabel1");
      const QImage image = link->grab().toImage();
      int longest = 0;
      for (int y = 0; y < image.height(); ++y) {
        int run = 0;
        for (int x = 0; x < image.width(); ++x) {
          run = image.pixelColor(x, y) == QColor(0, 0, 128) ? run + 1 : 0;
          longest = std::max(longest, run);
        }
      }
      QVERIFY2(longest >= link->fontMetrics().horizontalAdvance(link->text()) * 9 / 10,
               qPrintable(QString::number(longest)));
      QTest::keyClick(Child(about, "Button1"), Qt::Key_Return);
    });
    QTest::mouseClick(running_.showVersionButton(), Qt::LeftButton);
    QVERIFY(shown.seen());
  }

  void theVersionDialogClosesOnItsButtonOnlyAndItsLinkTurnsMaroon() {
    QVERIFY(!TopLevel("About"));  // made when first shown
    QWidget* about = MadeByOpeningOnce(running_.menuItem("About1"));
    QCOMPARE(about->size(), QSize(232, 135));
    QVERIFY(!(about->windowFlags() & Qt::WindowCloseButtonHint));
    QCOMPARE(Child<QLabel>(about, "Label1")->text(), QStringLiteral("Vaxtorin"));
    QCOMPARE(Child<QLabel>(about, "Label2")->text(), QStringLiteral("v.1.09"));
    auto* link = Child<QLabel>(about, "URLLabel1");
    QCOMPARE(link->palette().color(QPalette::WindowText), QColor(0, 0, 128));
    QVERIFY(link->font().underline());
    QCOMPARE(link->cursor().shape(), Qt::PointingHandCursor);

    QPoint firstPlace;
    auto first = ModalAnswer([&](QWidget* dialog) {
      QCOMPARE(QApplication::focusWidget(), Child(dialog, "Button1"));
      QTest::keyClick(dialog, Qt::Key_Escape);
      QVERIFY(dialog->isVisible());  // Esc does not close it
      QTest::mouseClick(link, Qt::LeftButton);
      firstPlace = dialog->pos();
      dialog->move(dialog->pos() + QPoint(30, 20));  // the player moves it
      QTest::keyClick(Child(dialog, "Button1"), Qt::Key_Return);
    });
    QTest::mouseClick(running_.showVersionButton(), Qt::LeftButton);
    QVERIFY(first.seen());
    QVERIFY(!about->isVisible());
    QCOMPARE(running_.openedLinks().size(), 1U);
    QVERIFY(QString::fromStdString(running_.openedLinks()[0]).endsWith("/help.html"));

    auto second = ModalAnswer([&](QWidget* dialog) {
      QCOMPARE(dialog, about);
      QCOMPARE(dialog->pos(), firstPlace + QPoint(30, 20));  // where it was left
      QCOMPARE(link->palette().color(QPalette::WindowText), QColor(128, 0, 0));  // maroon for the rest of the run
      QTest::keyClick(Child(dialog, "Button1"), Qt::Key_Space);
    });
    QTest::mouseClick(running_.showVersionButton(), Qt::LeftButton);
    QVERIFY(second.seen());
    QVERIFY(!about->isVisible());
  }
};

QTEST_MAIN(AdministratorAndVersionTest)
#include "administrator_and_version_test.moc"
