// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Vaxtorin Team
// The board file dialogs, driven through the real widgets.
#include <QFileDialog>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QTemporaryDir>
#include <QtTest>
#include <memory>

#include "modal_helpers.h"
#include "program_fixture.h"

using namespace vaxtorin;
using namespace vaxtorin::testing;

namespace {

QByteArray ReadAll(const QString& path) {
  QFile file(path);
  return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

struct DialogSeen {
  QString directory;
  QStringList filters;
  bool native = true;
  QFileDialog::AcceptMode mode = QFileDialog::AcceptOpen;
  QString suffix = "unset";
};

// Answers a file dialog with `name` (typed into it), or cancels it when `name` is empty.
std::function<void(QWidget*)> FileDialogAnswer(DialogSeen& seen, const QString& name) {
  return [&seen, name](QWidget* modal) {
    auto* dialog = qobject_cast<QFileDialog*>(modal);
    QVERIFY(dialog);
    seen = {dialog->directory().absolutePath(), dialog->nameFilters(), !dialog->testOption(QFileDialog::DontUseNativeDialog),
            dialog->acceptMode(), dialog->defaultSuffix()};
    if (name.isEmpty()) {
      dialog->reject();
    } else {
      auto* field = dialog->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
      QVERIFY(field);
      field->setText(name);  // as typed
      QMetaObject::invokeMethod(dialog, "accept", Qt::QueuedConnection);
    }
  };
}

ModalAnswer AnswerFileDialog(DialogSeen& seen, const QString& name) { return ModalAnswer(FileDialogAnswer(seen, name)); }

}  // namespace

class BoardFilesTest : public QObject {
  Q_OBJECT

 private:
  RunningProgram running_;
  QWidget* window() { return running_.window(); }

 private slots:
  void init() { QVERIFY(running_.Start()); }
  void cleanup() { running_.Stop(); }

  void saveThenContinueThroughTheDialogs() {
    QTest::mouseClick(running_.newGameButton(), Qt::LeftButton);
    running_.Tick();
    const Board saved = running_.state().board;

    DialogSeen save;
    {
      auto answer = AnswerFileDialog(save, QStringLiteral("game"));
      running_.menuItem("Save")->trigger();
      QVERIFY(answer.seen());
    }
    QCOMPARE(save.directory, running_.DirPath());
    QCOMPARE(save.filters, QStringList{QStringLiteral("Vaxtorinファイル(*.vxt)")});
    QVERIFY(!save.native);
    QCOMPARE(save.mode, QFileDialog::AcceptSave);
    QCOMPARE(save.suffix, QString());
    QVERIFY(QFile::exists(running_.FilePath("game.vxt")));
    QVERIFY(!QFile::exists(running_.FilePath("game")));
    const QByteArray first = ReadAll(running_.FilePath("game.vxt"));

    // "game" again: the file it names is game.vxt, which exists, so the dialog asks first. No keeps
    // it, and the dialog stays open until it is cancelled; Yes replaces it.
    QTest::mouseClick(running_.cellPanel(13), Qt::LeftButton);
    for (const QMessageBox::StandardButton reply : {QMessageBox::No, QMessageBox::Yes}) {
      DialogSeen again;
      QString question;
      QMessageBox::StandardButton defaultReply = QMessageBox::NoButton;
      ModalAnswer answer({FileDialogAnswer(again, QStringLiteral("game")),
                          [&](QWidget* modal) {
                            auto* box = qobject_cast<QMessageBox*>(modal);
                            QVERIFY(box);
                            question = box->text();
                            defaultReply = box->standardButton(box->defaultButton());
                            box->button(reply)->click();
                          },
                          [](QWidget* modal) { qobject_cast<QDialog*>(modal)->reject(); }});
      running_.menuItem("Save")->trigger();
      QVERIFY(question.startsWith(QStringLiteral("game.vxt")));
      QCOMPARE(defaultReply, QMessageBox::No);
      QCOMPARE(answer.answered(), reply == QMessageBox::No ? 3 : 2);
      QCOMPARE(ReadAll(running_.FilePath("game.vxt")) == first, reply == QMessageBox::No);
    }
    QVERIFY(!QFile::exists(running_.FilePath("game")));

    {
      auto yes = AnswerNextBox(QMessageBox::Yes);
      running_.menuItem("NerGame")->trigger();
    }
    QVERIFY(running_.newPanel()->isVisible());
    DialogSeen open;
    {
      auto answer = AnswerFileDialog(open, running_.FilePath("game.vxt"));
      QTest::mouseClick(running_.continueButton(), Qt::LeftButton);
      QVERIFY(answer.seen());
    }
    QCOMPARE(open.mode, QFileDialog::AcceptOpen);
    QCOMPARE(open.directory, running_.DirPath());
    QVERIFY(running_.newPanel()->isHidden());
    QCOMPARE(running_.moveLabel()->text(), QStringLiteral("1手目"));
    Board expected = saved;
    expected = Pressed(expected, 13);
    QCOMPARE(running_.state().board, expected);
    QCOMPARE(window()->focusWidget(), window());  // the keys of the game go to the window
  }

  void theOpenDialogTakesOnlyAFileThatExists() {
    DialogSeen seen;
    QString warning;
    ModalAnswer answer({FileDialogAnswer(seen, running_.FilePath("missing.vxt")),
                        [&warning](QWidget* modal) {
                          auto* box = qobject_cast<QMessageBox*>(modal);
                          QVERIFY(box);
                          warning = box->text();
                          box->accept();
                        },
                        [](QWidget* modal) { qobject_cast<QDialog*>(modal)->reject(); }});
    QTest::mouseClick(running_.continueButton(), Qt::LeftButton);
    QCOMPARE(answer.answered(), 3);  // the dialog, its warning, and the dialog again, cancelled
    QVERIFY(warning.startsWith(QStringLiteral("missing.vxt")));
    QVERIFY(running_.newPanel()->isVisible());
    QCOMPARE(running_.moveLabel()->text(), QString());
    QVERIFY(!QFile::exists(running_.FilePath("missing.vxt")));
  }

  // Both open dialogs take the name as the player saved it, without ".vxt", when only that board
  // exists; after the dialog the main window is active and the keys of the game go to it (the
  // cursor's cell is the focus a screen reader follows). A name of a file that exists opens that file.
  void theNameAsSavedOpensTheBoardAndTheWindowHasTheKeys_data() {
    QTest::addColumn<QString>("from");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("present");  // the files in the folder
    QTest::addColumn<int>("opened");       // the move count of the board opened
    QTest::newRow("盤面を呼び出し, the name without .vxt") << "Load" << "game" << "game.vxt" << 1;
    QTest::newRow("続きから, the name without .vxt") << "Tuduki" << "game" << "game.vxt" << 1;
    QTest::newRow("盤面を呼び出し, the whole name") << "Load" << "game.vxt" << "game.vxt" << 1;
    QTest::newRow("続きから, a file of the name itself first") << "Tuduki" << "game" << "game.vxt game" << 2;
  }
  void theNameAsSavedOpensTheBoardAndTheWindowHasTheKeys() {
    QFETCH(QString, from);
    QFETCH(QString, typed);
    QFETCH(QString, present);
    QFETCH(int, opened);
    QVERIFY(running_.StartNewGame());
    const auto save = [this](const QString& name, int presses) {
      for (int press = 0; press < presses; ++press) QTest::mouseClick(running_.cellPanel(13), Qt::LeftButton);
      DialogSeen seen;
      auto answer = AnswerFileDialog(seen, name);
      running_.menuItem("Save")->trigger();
      QVERIFY(answer.seen());
    };
    save(QStringLiteral("game"), 1);  // game.vxt, 1手目
    if (present.split(QLatin1Char(' ')).contains(QStringLiteral("game"))) {
      save(QStringLiteral("game.vxt.tmp"), 1);  // 2手目, then renamed to the bare name
      QVERIFY(QFile::rename(running_.FilePath("game.vxt.tmp"), running_.FilePath("game")));
    }
    {
      auto yes = AnswerNextBox(QMessageBox::Yes);
      running_.menuItem("NerGame")->trigger();
    }
    DialogSeen seen;
    if (from == "Load") {
      QVERIFY(running_.StartNewGame());
      ModalAnswer answer({[](QWidget* modal) { qobject_cast<QMessageBox*>(modal)->button(QMessageBox::Yes)->click(); },
                          FileDialogAnswer(seen, typed)});
      running_.menuItem("Load")->trigger();
      QCOMPARE(answer.answered(), 2);
    } else {
      auto answer = AnswerFileDialog(seen, typed);
      QTest::mouseClick(running_.continueButton(), Qt::LeftButton);
      QVERIFY(answer.seen());
    }
    QCOMPARE(running_.moveLabel()->text(), QStringLiteral("%1手目").arg(opened));
    QVERIFY(running_.newPanel()->isHidden());
    QTRY_COMPARE_WITH_TIMEOUT(QApplication::activeWindow(), window(), CeilingMs());
    QCOMPARE(QApplication::focusWidget(), window());
  }

  void cancellingTheContinueDialogKeepsTheStartPanel() {
    DialogSeen seen;
    auto answer = AnswerFileDialog(seen, QString());
    QTest::mouseClick(running_.continueButton(), Qt::LeftButton);
    QVERIFY(answer.seen());
    QVERIFY(running_.newPanel()->isVisible());
    QCOMPARE(running_.moveLabel()->text(), QString());
  }
};

QTEST_MAIN(BoardFilesTest)
#include "board_files_test.moc"
