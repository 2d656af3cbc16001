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

struct DialogSeen {
  QString directory;
  QStringList filters;
  bool native = true;
  QFileDialog::AcceptMode mode = QFileDialog::AcceptOpen;
  QString suffix = "unset";
  bool confirmsOverwrite = false;
};

// Answers a file dialog with `name` (typed into it), or cancels it when `name` is empty.
std::function<void(QWidget*)> FileDialogAnswer(DialogSeen& seen, const QString& name) {
  return [&seen, name](QWidget* modal) {
    auto* dialog = qobject_cast<QFileDialog*>(modal);
    QVERIFY(dialog);
    seen = {dialog->directory().absolutePath(), dialog->nameFilters(), !dialog->testOption(QFileDialog::DontUseNativeDialog),
            dialog->acceptMode(), dialog->defaultSuffix(), !dialog->testOption(QFileDialog::DontConfirmOverwrite)};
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
    QVERIFY(save.confirmsOverwrite);
    QVERIFY(QFile::exists(running_.FilePath("game.vxt")));
    QVERIFY(!QFile::exists(running_.FilePath("game")));

    // "game" again: no file of that literal name exists, so no overwrite question; game.vxt is replaced.
    QTest::mouseClick(running_.cellPanel(13), Qt::LeftButton);
    {
      DialogSeen again;
      QStringList overwriteQuestions;
      // A question, if one came, is recorded and refused; then the dialog it left open is closed.
      ModalAnswer answer({FileDialogAnswer(again, QStringLiteral("game")),
                          [&overwriteQuestions](QWidget* modal) {
                            overwriteQuestions << static_cast<QMessageBox*>(modal)->text();
                            modal->close();
                          },
                          [](QWidget* modal) { modal->close(); }});
      running_.menuItem("Save")->trigger();
      QCOMPARE(answer.answered(), 1);
      QCOMPARE(overwriteQuestions, QStringList());
    }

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
