// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Vaxtorin Team
// The window options through the real widgets: boss mode's keys and focus, the transparency
// dialog, the move count's place, and all of them across two runs.
#include <QLabel>
#include <QPushButton>
#include <QMenu>
#include <QScrollBar>
#include <QTemporaryDir>
#include <QtTest>
#include <fstream>
#include <memory>

#include "modal_helpers.h"
#include "options/settings_text.h"
#include "program_fixture.h"

using namespace vaxtorin;
using namespace vaxtorin::testing;

namespace {

Qt::Alignment Horizontal(const QLabel* label) { return label->alignment() & Qt::AlignHorizontal_Mask; }

// Where the focus is when a key is typed.
enum class Focus { Window, LevelList, Button, AfterClickOnEmptyPanel, DuringGame };

}  // namespace

class OptionsWindowTest : public QObject {
  Q_OBJECT

 private:
  RunningProgram running_;

  // Opens the transparency dialog from the menu, runs `act` on it, and closes it.
  void WithTransparencyDialog(const std::function<void(QWidget*)>& act) {
    ModalAnswer answer([&](QWidget* dialog) {
      act(dialog);
      dialog->close();
    });
    running_.menuItem("ClearValue")->trigger();
    QVERIFY(answer.seen());
  }

 private slots:
  void cleanup() { running_.Stop(); }

  void theOptionsComeBackAcrossRuns() {
    QTemporaryDir dir;
    QVERIFY(running_.Start(dir.path()));
    QCOMPARE(Horizontal(running_.moveLabel()), Qt::AlignLeft);  // no settings file: left
    QVERIFY(!running_.menuItem("joshi")->isChecked());
    QCOMPARE(running_.window()->windowOpacity(), 1.0);
    QVERIFY(!QFile::exists(dir.filePath("Settings.ini")));

    running_.menuItem("Migi")->trigger();
    running_.menuItem("joshi")->trigger();
    QVERIFY(running_.menuItem("joshi")->isChecked());
    running_.menuItem("Clear")->trigger();
    WithTransparencyDialog([](QWidget* dialog) { Child<QScrollBar>(dialog, "Toumeido")->setValue(120); });
    QCOMPARE(running_.window()->windowOpacity(), 120 / 255.0);
    QVERIFY(running_.window()->close());
    running_.Stop();
    QCOMPARE(ReadPlain(dir.filePath("Settings.ini")),
             QByteArray::fromStdString(SettingsText({.alpha = 1, .alphaBlend = 120, .joshi = 1, .status = 2})));

    QVERIFY(running_.Start(dir.path()));
    QCOMPARE(Horizontal(running_.moveLabel()), Qt::AlignRight);
    QVERIFY(running_.menuItem("joshi")->isChecked());
    QCOMPARE(running_.window()->windowOpacity(), 120 / 255.0);
  }

  void aSettingsFileThatCannotBeWrittenIsReportedAtClose() {
    QTemporaryDir dir;
    // A "folder" that is a file: no one, root included, can write below it.
    const QString blocked = dir.filePath("file");
    std::ofstream(blocked.toStdString()) << "x";
    QVERIFY(running_.Start(blocked));
    auto shown = AnswerNextBox(QMessageBox::Ok);
    QVERIFY(running_.window()->close());
    QVERIFY(shown.seen());
    QCOMPARE(shown.text(), blocked + "/Settings.ini に書き込めません");
    QCOMPARE(shown.icon(), QMessageBox::Critical);
  }

  // A settings file the player may not read: the error shows, and the game starts with the options
  // as laid out.
  void anUnreadableSettingsFileIsReportedAtStart() {
    QTemporaryDir dir;
    WritePlain(dir.filePath("Settings.ini"), "[Vaxtorin]\r\nAlpha=1\r\nAlphaBlend=60\r\nStatus=0\r\n");
    QVERIFY(QFile::setPermissions(dir.filePath("Settings.ini"), QFile::WriteOwner));
    auto shown = AnswerNextBox(QMessageBox::Ok);
    {
      PermissionBitsApply asAPlayer;
      QVERIFY(running_.Start(dir.path()));
    }
    QVERIFY(shown.seen());
    QCOMPARE(shown.text(), QStringLiteral("ファイル %1 は開けません").arg(dir.filePath("Settings.ini")));
    QCOMPARE(shown.icon(), QMessageBox::Critical);
    QCOMPARE(Horizontal(running_.moveLabel()), Qt::AlignRight);
    QVERIFY(!running_.menuItem("joshi")->isChecked());
    QCOMPARE(running_.window()->windowOpacity(), 1.0);
    QTest::mouseClick(running_.newGameButton(), Qt::LeftButton);
    QVERIFY(!running_.newPanel()->isVisible());
  }

  void theTransparencyDialogIsLaidOutAndItsSliderSetsTheLevel() {
    QTemporaryDir dir;
    WritePlain(dir.filePath("Settings.ini"), "[Vaxtorin]\r\nAlpha=1\r\nAlphaBlend=3\r\n");
    QVERIFY(running_.Start(dir.path()));
    QCOMPARE(running_.window()->windowOpacity(), 3 / 255.0);  // as stored, until the dialog opens

    QStringList labels;
    WithTransparencyDialog([&](QWidget* dialog) {
      QCOMPARE(dialog->windowTitle(), QStringLiteral("透明度変更"));
      QCOMPARE(dialog->size(), QSize(233, 34));
      QCOMPARE(dialog->minimumSize(), dialog->maximumSize());
      QVERIFY(dialog->windowFlags() & Qt::WindowStaysOnTopHint);
      QVERIFY(!(dialog->windowFlags() & (Qt::WindowMinimizeButtonHint | Qt::WindowMaximizeButtonHint)));
      QVERIFY(dialog->findChildren<QPushButton*>().isEmpty());  // no OK, no Cancel
      for (const QLabel* label : dialog->findChildren<QLabel*>()) labels << label->text();
      auto* slider = Child<QScrollBar>(dialog, "Toumeido");
      QCOMPARE(slider->geometry().x(), 32);
      QCOMPARE(slider->geometry().size(), QSize(169, 16));
      QCOMPARE(QApplication::focusWidget(), slider);
      QCOMPARE(slider->value(), 5);  // a level of 3 becomes 5 as the dialog opens
      QCOMPARE(running_.window()->windowOpacity(), 5 / 255.0);
      // As a horizontal scroll bar moves: Left, Up, Page Up lower; Right, Down, Page Down raise;
      // Home and End go to the ends. Steps of one.
      const std::pair<Qt::Key, int> keys[] = {
          {Qt::Key_End, 255},   {Qt::Key_Home, 5},     {Qt::Key_Right, 6}, {Qt::Key_Down, 7},
          {Qt::Key_PageDown, 8}, {Qt::Key_Left, 7},    {Qt::Key_Up, 6},    {Qt::Key_PageUp, 5},
          {Qt::Key_PageUp, 5},  {Qt::Key_PageDown, 6}, {Qt::Key_Down, 7},  {Qt::Key_Right, 8}};
      for (const auto& [key, value] : keys) {
        QTest::keyClick(slider, key);
        QCOMPARE(slider->value(), value);
        QCOMPARE(running_.window()->windowOpacity(), value / 255.0);
      }
      QTest::keyClick(slider, Qt::Key_Escape);
      QVERIFY(dialog->isVisible());  // Esc does not close it
      QTest::keyClick(slider, Qt::Key_Return);
      QVERIFY(dialog->isVisible());  // nor does Enter
    });
    labels.sort();
    QCOMPARE(labels, (QStringList{"濃く", "薄く"}));
    running_.menuItem("NonClear")->trigger();
    QCOMPARE(running_.window()->windowOpacity(), 1.0);
    WithTransparencyDialog([](QWidget* dialog) { Child<QScrollBar>(dialog, "Toumeido")->setValue(80); });
    QCOMPARE(running_.window()->windowOpacity(), 1.0);  // off: the level waits
    running_.menuItem("Clear")->trigger();
    QCOMPARE(running_.window()->windowOpacity(), 80 / 255.0);
  }

  void theMoveCountStandsWhereChosenClearOfTheBarsEnds() {
    QVERIFY(running_.Start());
    QLabel* count = running_.moveLabel();
    QVERIFY(count->width() >= running_.statusBar()->width() - 10);  // one section across the bar
    QVERIFY(count->contentsMargins().left() >= 2 && count->contentsMargins().right() >= 2);
    const std::pair<const char*, Qt::Alignment> items[] = {
        {"Migi", Qt::AlignRight}, {"Manaka", Qt::AlignHCenter}, {"Hidari", Qt::AlignLeft}, {"Hidari", Qt::AlignLeft}};
    for (const auto& [item, alignment] : items) {
      running_.menuItem(item)->trigger();
      QCOMPARE(Horizontal(count), alignment);
    }
    QTest::mouseClick(running_.newGameButton(), Qt::LeftButton);
    QCOMPARE(count->text(), QStringLiteral("0手目"));
    QCOMPARE(Horizontal(count), Qt::AlignLeft);
  }

  // Which keys start boss mode (here, with no notification area, its error), by where the focus is.
  void bossModeActsOnTypedCharactersThatReachTheWindowItself_data() {
    QTest::addColumn<bool>("flag");
    QTest::addColumn<int>("focus");
    QTest::addColumn<int>("key");
    QTest::addColumn<Qt::KeyboardModifiers>("modifiers");
    QTest::addColumn<bool>("acts");
    const auto row = [](const char* name, bool flag, Focus focus, Qt::Key key, Qt::KeyboardModifiers modifiers, bool acts) {
      QTest::newRow(name) << flag << static_cast<int>(focus) << static_cast<int>(key) << modifiers << acts;
    };
    row("flag off, a letter", false, Focus::Window, Qt::Key_A, {}, false);
    row("a letter", true, Focus::Window, Qt::Key_A, {}, true);
    row("Escape", true, Focus::Window, Qt::Key_Escape, {}, true);
    row("Ctrl+K, after the administrator login", true, Focus::Window, Qt::Key_K, Qt::ControlModifier, true);
    row("Shift alone", true, Focus::Window, Qt::Key_Shift, Qt::ShiftModifier, false);
    row("Ctrl alone", true, Focus::Window, Qt::Key_Control, Qt::ControlModifier, false);
    row("F5", true, Focus::Window, Qt::Key_F5, {}, false);
    row("an arrow", true, Focus::Window, Qt::Key_Left, {}, false);
    row("Space", true, Focus::Window, Qt::Key_Space, {}, true);
    row("Enter", true, Focus::Window, Qt::Key_Return, {}, true);
    row("Alt with a letter", true, Focus::Window, Qt::Key_A, Qt::AltModifier, false);
    row("Ctrl with a digit", true, Focus::Window, Qt::Key_5, Qt::ControlModifier, false);
    row("a letter on the level list", true, Focus::LevelList, Qt::Key_A, {}, false);
    row("a letter on a start-panel button", true, Focus::Button, Qt::Key_A, {}, false);
    row("a letter after a click on the panel's empty space", true, Focus::AfterClickOnEmptyPanel, Qt::Key_A, {}, false);
    // With the start panel up, Tab moves the focus; during a game nothing takes it, and it reaches the window.
    row("Tab during a game", true, Focus::DuringGame, Qt::Key_Tab, {}, false);
  }
  void bossModeActsOnTypedCharactersThatReachTheWindowItself() {
    QFETCH(bool, flag);
    QFETCH(int, focus);
    QFETCH(int, key);
    QFETCH(Qt::KeyboardModifiers, modifiers);
    QFETCH(bool, acts);
    QVERIFY(running_.Start());
    if (flag) running_.menuItem("joshi")->trigger();
    running_.window()->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(running_.window(), CeilingMs()));
    switch (static_cast<Focus>(focus)) {
      case Focus::Window: running_.window()->setFocus(); break;
      case Focus::LevelList: running_.levelList()->setFocus(); break;
      case Focus::Button: running_.newGameButton()->setFocus(); break;
      case Focus::AfterClickOnEmptyPanel:
        running_.levelList()->setFocus();
        QTest::mouseClick(running_.newPanel(), Qt::LeftButton, {}, QPoint(190, 190));
        break;
      case Focus::DuringGame: QTest::mouseClick(running_.newGameButton(), Qt::LeftButton); break;
    }
    QWidget* target = QApplication::focusWidget() ? QApplication::focusWidget() : running_.window();
    // Any box that comes: the administrator login (Ctrl+K) is cancelled, a message answered.
    QStringList seen;
    ModalAnswer boxes(std::vector<std::function<void(QWidget*)>>(2, [&seen](QWidget* modal) {
      auto* box = qobject_cast<QMessageBox*>(modal);
      seen << (box ? box->text() : modal->windowTitle());
      if (box) box->button(QMessageBox::Ok)->click();
      else Child<QPushButton>(modal, "Cancel")->click();
    }));
    QTest::keyClick(target, static_cast<Qt::Key>(key), modifiers);
    QCoreApplication::processEvents();  // and what the key queued
    QCOMPARE(seen.contains(QStringLiteral("タスクトレイにアイコンを登録できません。")), acts);
    if (key == Qt::Key_K) QCOMPARE(seen.value(0), QStringLiteral("Control Window for Administrator"));  // first
    QVERIFY(running_.window()->isVisible());  // no notification area: the window stays
    if (static_cast<Focus>(focus) == Focus::AfterClickOnEmptyPanel) QCOMPARE(QApplication::focusWidget(), running_.levelList());
  }
};

QTEST_MAIN(OptionsWindowTest)
#include "options_window_test.moc"
