// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Vaxtorin Team
// What a screen reader is told, and the help, follow the desktop's first language; the screen does not.
#include <QAccessible>
#include <QAbstractButton>
#include <QComboBox>
#include <QFileDialog>
#include <QRegularExpression>
#include <QTextBrowser>
#include <QtTest>

#include "files/storage_error.h"
#include "program_fixture.h"
#include "qt/modal_helpers.h"
#include "ui/guarded.h"
#include "ui/translation.h"

namespace vaxtorin::testing {
namespace {

// One thing a screen reader is told: where, the name, the description and the value.
struct Told {
  QString where;
  QString name;
  QString description;
  QPointer<QObject> object;
  QString value;
};

void Collect(QAccessibleInterface* node, const QString& where, QList<Told>& told, int depth = 0) {
  if (!node || !node->isValid() || depth > 16) return;
  QObject* object = node->object();
  const QString here = where + QLatin1Char('/') + (object && !object->objectName().isEmpty() ? object->objectName() : QString::number(node->role()));
  told.append({here, node->text(QAccessible::Name), node->text(QAccessible::Description), object, node->text(QAccessible::Value)});
  for (int index = 0; index < node->childCount(); ++index) Collect(node->child(index), here, told, depth + 1);
}

void CollectWindow(QWidget* window, QList<Told>& told) {
  QVERIFY(window);
  Collect(QAccessible::queryAccessibleInterface(window), window->objectName(), told);
}

// A modal window's tree, taken while it shows, then the window closed.
std::function<void(QWidget*)> CollectAndClose(QList<Told>& told) {
  return [&told](QWidget* modal) {
    Collect(QAccessible::queryAccessibleInterface(modal), QStringLiteral("modal"), told);
    if (auto* box = qobject_cast<QMessageBox*>(modal); box && box->button(QMessageBox::No)) {
      box->button(QMessageBox::No)->click();
    } else {
      static_cast<QDialog*>(modal)->reject();
    }
  };
}

const QRegularExpression kJapanese(QStringLiteral("[\\x{3000}-\\x{30FF}\\x{4E00}-\\x{9FFF}\\x{FF00}-\\x{FFEF}]"));

// What a widget or menu item shows on the screen, as a screen reader is told it on a Japanese
// desktop (an item that opens a submenu says so after its caption).
std::optional<QString> Drawn(QObject* object) {
  if (auto* button = qobject_cast<QAbstractButton*>(object)) return button->text().remove(QLatin1Char('&'));
  if (auto* label = qobject_cast<QLabel*>(object); label && label->objectName() != QLatin1String("Panel0")) return label->text();
  if (auto* action = qobject_cast<QAction*>(object); action && !action->isSeparator()) {
    return action->menu() ? action->text() + QStringLiteral(" サブメニュー") : action->text();
  }
  return std::nullopt;
}

}  // namespace

class LanguagesTest : public QObject {
  Q_OBJECT

 private slots:
  void cleanup() {
    running_.Stop();
    InstallProgramTranslation({QStringLiteral("C")});
  }

  // Every window, the menu, a game's cells and the boxes, as a screen reader meets them.
  void whatAScreenReaderIsToldFollowsTheDesktopsFirstLanguage_data() {
    QTest::addColumn<QStringList>("languages");
    QTest::addColumn<bool>("english");
    QTest::newRow("en_US.UTF-8") << QStringList{"en-US", "en-Latn-US", "en"} << true;
    QTest::newRow("de_DE.UTF-8, no German translation: English") << QStringList{"de-DE", "de-Latn-DE", "de"} << true;
    QTest::newRow("ja_JP.UTF-8") << QStringList{"ja-JP", "ja-Jpan-JP", "ja"} << false;
    QTest::newRow("C.UTF-8") << QStringList{"C"} << false;
  }
  void whatAScreenReaderIsToldFollowsTheDesktopsFirstLanguage() {
    QFETCH(QStringList, languages);
    QFETCH(bool, english);
    QCOMPARE(InstallProgramTranslation(languages), !english);
    running_.SetHelpPage(english ? "help.en.html" : "help.html");  // as the program chooses it
    QVERIFY(running_.Start());
    QList<Told> told;
    CollectWindow(running_.window(), told);
    QTest::keyClick(running_.window(), Qt::Key_F1);
    QWidget* help = TopLevel(QStringLiteral("Help"));
    QVERIFY(help);
    CollectWindow(help, told);
    help->close();
    QVERIFY(running_.StartNewGame());
    CollectWindow(running_.window(), told);
    QMenu* menu = running_.popupMenu();
    menu->popup(running_.window()->geometry().center());
    QVERIFY(QTest::qWaitForWindowExposed(menu, CeilingMs()));
    Collect(QAccessible::queryAccessibleInterface(menu), QStringLiteral("PopupMenu1"), told);
    menu->close();
    for (const char* item : {"Rank", "About1", "ClearValue"}) {
      ModalAnswer shown(CollectAndClose(told));
      running_.menuItem(item)->trigger();
      QVERIFY2(shown.seen(), item);
    }
    {
      ModalAnswer login(CollectAndClose(told));  // the administrator's login box, Ctrl+K during a game
      QTest::keyClick(running_.window(), Qt::Key_K, Qt::ControlModifier);
      QVERIFY(login.seen());
    }
    {
      ModalAnswer question(CollectAndClose(told));  // the question before the game is discarded: No
      running_.menuItem("NerGame")->trigger();
      QVERIFY(question.seen());
    }
    {
      // The board solved by the generator's presses: the clear's box, then the name box.
      ModalAnswer clearAndName(std::vector{CollectAndClose(told), CollectAndClose(told)});
      for (int cell = 1; cell <= kCellCount; ++cell) {
        if ((*running_.state().generatorMarks)[static_cast<std::size_t>(cell - 1)]) {
          QTest::mouseClick(running_.cellPanel(cell), Qt::LeftButton);
        }
      }
      running_.Tick();
      QCOMPARE(clearAndName.answered(), 2);
    }
    {
      // An error's message with its path, as the storage layer raises it.
      ModalAnswer error(CollectAndClose(told));
      ShowError(StorageError(kAnotherCopyIsWriting, "/tmp/board.vxt").what());
      QVERIFY(error.seen());
    }
    QVERIFY(told.size() > 60);
    const auto message = std::find_if(told.begin(), told.end(), [](const Told& t) { return t.where.endsWith(QLatin1String("/qt_msgbox_label")) && t.name.contains(QLatin1String("/tmp/board.vxt")); });
    QVERIFY(message != told.end());
    QCOMPARE(message->name, english ? QStringLiteral("Another copy of Vaxtorin is writing, so /tmp/board.vxt cannot be written.")
                                    : QStringLiteral("別の Vaxtorin が使用中のため、/tmp/board.vxt に書き込めません"));

    // The cell as the game tells it (the second look at the main window, during the game).
    const auto cell = std::find_if(told.rbegin(), told.rend(), [](const Told& t) { return t.where.endsWith(QLatin1String("/Panel8")); });
    QVERIFY(cell != told.rend());
    if (english) {
      QCOMPARE(cell->name, QStringLiteral("Row 2, column 3, move 0"));
      for (const Told& t : told) {
        QVERIFY2(!t.name.contains(kJapanese), qPrintable(t.where + QStringLiteral(": ") + t.name));
        QVERIFY2(!t.description.contains(kJapanese), qPrintable(t.where + QStringLiteral(": ") + t.description));
      }
    } else {
      // Today's names: what the screen shows, and each cell by its place and the count.
      QCOMPARE(cell->name, QStringLiteral("2行3列 0手目"));
      int drawn = 0;
      for (const Told& t : told) {
        const std::optional<QString> shown = Drawn(t.object);
        if (!shown || shown->isEmpty()) continue;
        QCOMPARE(t.name, *shown);
        ++drawn;
      }
      QVERIFY(drawn > 30);
    }
    // The screen is the same in every language: its texts stay the Japanese ones.
    QCOMPARE(running_.newGameButton()->text(), QStringLiteral("新規ゲーム開始"));
    QCOMPARE(running_.menuItem("joshi")->text(), QStringLiteral("上司対策モード"));
    QVERIFY(QRegularExpression(QStringLiteral("^[0-9]+手目$")).match(running_.moveLabel()->text()).hasMatch());
  }

  // The board file dialogs draw the file type "Vaxtorinファイル(*.vxt)" in every language; a screen
  // reader is told it, in the box and in its list, as the rest of the game.
  void theFileDialogsFileTypeIsToldInTheSameLanguage_data() {
    QTest::addColumn<QStringList>("languages");
    QTest::addColumn<QString>("fileType");
    QTest::newRow("en_US.UTF-8") << QStringList{"en-US", "en-Latn-US", "en"} << QStringLiteral("Vaxtorin files (*.vxt)");
    QTest::newRow("ja_JP.UTF-8") << QStringList{"ja-JP", "ja-Jpan-JP", "ja"} << QStringLiteral("Vaxtorinファイル(*.vxt)");
    QTest::newRow("C.UTF-8") << QStringList{"C"} << QStringLiteral("Vaxtorinファイル(*.vxt)");
  }
  void theFileDialogsFileTypeIsToldInTheSameLanguage() {
    QFETCH(QStringList, languages);
    QFETCH(QString, fileType);
    const bool japanese = InstallProgramTranslation(languages);
    QVERIFY(running_.Start());
    QList<Told> told;
    QStringList drawn;
    const auto collect = [&](QWidget* modal) {
      auto* dialog = qobject_cast<QFileDialog*>(modal);
      QVERIFY(dialog);
      auto* combo = dialog->findChild<QComboBox*>(QStringLiteral("fileTypeCombo"));
      QVERIFY(combo);
      drawn << combo->currentText();
      Collect(QAccessible::queryAccessibleInterface(dialog), QStringLiteral("dialog%1").arg(drawn.size()), told);
      dialog->reject();
    };
    {
      ModalAnswer open(collect);
      QTest::mouseClick(running_.continueButton(), Qt::LeftButton);
      QVERIFY(open.seen());
    }
    QVERIFY(running_.StartNewGame());
    {
      ModalAnswer save(collect);
      running_.menuItem("Save")->trigger();
      QVERIFY(save.seen());
    }
    // The screen is the same in every language.
    QCOMPARE(drawn, QStringList(2, QStringLiteral("Vaxtorinファイル(*.vxt)")));
    // Each dialog's box, and the one item of its list, say the file type.
    QStringList said;
    for (const Told& t : told) {
      if (t.where.endsWith(QLatin1String("/fileTypeCombo"))) said << t.name << t.value;
      if (t.where.contains(QLatin1String("/fileTypeCombo/")) && !t.name.isEmpty()) said << t.name;
    }
    QCOMPARE(said, QStringList(6, fileType));
    if (!japanese) {
      for (const Told& t : told) {
        for (const QString& text : {t.name, t.value, t.description}) {
          QVERIFY2(!text.contains(kJapanese), qPrintable(t.where + QStringLiteral(": ") + text));
        }
      }
    }
  }

  // F1 opens the page of the desktop's language, the version dialog's link the same page.
  void theHelpFollowsTheSameRule_data() {
    QTest::addColumn<QStringList>("languages");
    QTest::addColumn<QString>("title");
    QTest::newRow("en_US.UTF-8") << QStringList{"en-US", "en"} << QStringLiteral("Vaxtorin Help");
    QTest::newRow("ja_JP.UTF-8") << QStringList{"ja-JP", "ja"} << QStringLiteral("Vaxtorin ヘルプ");
    QTest::newRow("C.UTF-8") << QStringList{"C"} << QStringLiteral("Vaxtorin ヘルプ");
  }
  void theHelpFollowsTheSameRule() {
    QFETCH(QStringList, languages);
    QFETCH(QString, title);
    const bool japanese = InstallProgramTranslation(languages);
    running_.SetHelpPage(japanese ? "help.html" : "help.en.html");
    QVERIFY(running_.Start());
    QTest::keyClick(running_.window(), Qt::Key_F1);
    auto* help = qobject_cast<QTextBrowser*>(TopLevel(QStringLiteral("Help")));
    QVERIFY(help);
    QCOMPARE(help->windowTitle(), title);
    QCOMPARE(help->source().fileName(), QString::fromStdString(running_.helpPage()));
    // The English page says how to play, and reads every Japanese text of the screen.
    QCOMPARE(help->toPlainText().contains(QStringLiteral("How to play")), !japanese);
    QCOMPARE(help->toPlainText().contains(QStringLiteral("遊び方")), japanese);
    if (!japanese) {
      for (const char* text : {"新規ゲーム開始", "続きから（ファイルを開く）", "上司対策モード", "お見事！クリアーです", "名無しさん", "薄く", "濃く"}) {
        QVERIFY2(help->toPlainText().contains(QString::fromUtf8(text)), text);
      }
    }
    help->close();
    ModalAnswer version([](QWidget* dialog) {
      QTest::keyClick(dialog, Qt::Key_Tab);
      QTest::keyClick(dialog->focusWidget(), Qt::Key_Return);
      static_cast<QDialog*>(dialog)->reject();
    });
    const std::size_t opened = running_.openedLinks().size();
    QTest::mouseClick(running_.showVersionButton(), Qt::LeftButton);
    QVERIFY(version.seen());
    QCOMPARE(running_.openedLinks().size(), opened + 1);
    QVERIFY(QString::fromStdString(running_.openedLinks().back()).endsWith(QLatin1Char('/') + QString::fromStdString(running_.helpPage())));
  }

 private:
  RunningProgram running_;
};

}  // namespace vaxtorin::testing

QTEST_MAIN(vaxtorin::testing::LanguagesTest)
#include "languages_test.moc"
