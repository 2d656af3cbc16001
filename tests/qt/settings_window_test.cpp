// The options come back across runs; a settings file that cannot be written is reported at close.
#include <QLabel>
#include <QMenu>
#include <QTemporaryDir>
#include <QtTest>
#include <fstream>
#include <memory>

#include "app/qt/main_window.h"
#include "app/qt/program.h"
#include "modal_helpers.h"
#include "storage/scramble.h"

using namespace vaxtorin;
using namespace vaxtorin::testing;

namespace {

// Searches depth first by exact caption: an entry's own text is compared before its submenu is
// entered, and the first match wins. Null means that no entry at any depth has the caption.
QAction* FindAction(QMenu* menu, const QString& caption) {
  for (QAction* action : menu->actions()) {
    if (action->text() == caption) return action;
    if (action->menu()) {
      if (QAction* inner = FindAction(action->menu(), caption)) return inner;
    }
  }
  return nullptr;
}

}  // namespace

// Each test has a temporary folder of its own, so no settings carry over from one test to the
// other.
class SettingsWindowTest : public QObject {
  Q_OBJECT

 private slots:
  void optionsComeBackAcrossRuns() {
    QTemporaryDir dir;
    const std::string programDir = dir.path().toStdString() + "/";
    {
      // The inner scope destroys this program before the file is read and the second one starts,
      // so the options can only come back through the folder.
      Program first(programDir);
      MainWindow& window = *first.mainForm;
      QCOMPARE(window.moveLabel()->alignment() & Qt::AlignHorizontal_Mask, Qt::AlignLeft);
      QVERIFY(!window.BossMode());
      QCOMPARE(window.windowOpacity(), 1.0);
      QVERIFY(!QFile::exists(dir.filePath("Settings.ini")));

      FindAction(window.popupMenu(), "ステータスバーの右に手を表示")->trigger();
      FindAction(window.popupMenu(), "上司対策モード")->trigger();
      QVERIFY(FindAction(window.popupMenu(), "上司対策モード")->isChecked());
      FindAction(window.popupMenu(), "透明化")->trigger();
      window.SetAlphaBlendValue(120);
      // Opacity is the level over 255, so 120 gives about 0.47.
      QCOMPARE(window.windowOpacity(), 120 / 255.0);
      first.ShowMainWindow();
      QVERIFY(window.close());
    }
    QFile file(dir.filePath("Settings.ini"));
    QVERIFY(file.open(QIODevice::ReadOnly));
    QByteArray plain = file.readAll();
    // XOR with the same mask undoes itself, so this turns the stored bytes back into plain text.
    for (char& c : plain) c = static_cast<char>(static_cast<unsigned char>(c) ^ kScrambleMask);
    // The whole file is compared, so key order and CRLF line ends count too; Status=2 stands for
    // the count on the right.
    QCOMPARE(plain, QByteArray("[Vaxtorin]\r\nAlpha=1\r\nAlphaBlend=120\r\njoshi=1\r\nStatus=2\r\n"));

    // This window is never shown: the stored options must already be in place once the program is
    // constructed.
    Program second(programDir);
    QCOMPARE(second.mainForm->moveLabel()->alignment() & Qt::AlignHorizontal_Mask, Qt::AlignRight);
    QVERIFY(second.mainForm->BossMode());
    QVERIFY(second.mainForm->AlphaBlend());
    QCOMPARE(second.mainForm->AlphaBlendValue(), 120);
  }

  void anUnwritableSettingsFileIsReportedAtClose() {
    QTemporaryDir dir;
    // A "folder" that is a file: no one, root included, can write below it.
    const QString blocked = dir.filePath("file");
    // The temporary stream closes at the end of this statement, so the file exists before the
    // program starts.
    std::ofstream(blocked.toStdString()) << "x";
    Program program(blocked.toStdString() + "/");
    program.ShowMainWindow();
    QVERIFY(QTest::qWaitForWindowExposed(program.mainForm.get()));
    // Prepared ahead of close(), because the error box is expected while that call is still
    // running.
    auto shown = AnswerNextBox(QMessageBox::Ok);
    // A true result means the failed write does not keep the window open.
    QVERIFY(program.mainForm->close());
    QVERIFY(shown.seen());
    QCOMPARE(shown.text(), blocked + "/Settings.ini に書き込めません");
    QCOMPARE(shown.icon(), QMessageBox::Critical);
  }
};

QTEST_MAIN(SettingsWindowTest)
#include "settings_window_test.moc"
