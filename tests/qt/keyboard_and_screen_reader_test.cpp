// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Vaxtorin Team
// Every action from the keyboard, and what a screen reader gets through Qt's accessibility
// interfaces: the focus that follows the board's cursor, toggles, what is on screen, names and
// labels, the cells' menu from the keyboard, the focus after a clear and the dialogs' keys, windows
// centred by their frames, and fixed colours that stay readable under a dark theme. (The events a
// screen reader hears need the desktop's accessibility bus: tests/e2e/accessibility_test.py.)
#include <QAccessible>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QScreen>
#include <QScrollBar>
#include <QSet>
#include <QStyleFactory>
#include <QTextBrowser>
#include <QtTest>
#include <cmath>
#include <map>

#include "about/version_dialog.h"
#include "admin/qt/administrator_window.h"
#include "base/levels.h"
#include "modal_helpers.h"
#include "program_fixture.h"
#include "ranking/qt/name_box.h"
#include "ranking/ranking.h"
#include "ui/conversions.h"
#include "ui/input_box.h"
#include "ui/message_boxes.h"
#include "ui/secret_fields.h"

using namespace vaxtorin;
using namespace vaxtorin::testing;

namespace {

// Qt makes the interface on first request, keeps it in its own cache and ties it to the object, so
// callers never delete it. An object without an interface gives null, which is why the check over
// the listed windows tests the pointer before reading from it.
QAccessibleInterface* Accessible(QObject* object) { return QAccessible::queryAccessibleInterface(object); }

// The labels that screen readers read for a control.
QStringList LabelsOf(QObject* control) {
  // Qt returns each relation as a pair of the other interface and the kind of relation, and the
  // filter keeps the label relation alone. A control without a label gives an empty list, so
  // callers can tell "no label" from a label with the wrong text, and a second label would show up
  // in an exact comparison.
  QStringList labels;
  for (const auto& [label, relation] : Accessible(control)->relations(QAccessible::Label)) labels << label->text(QAccessible::Name);
  return labels;
}

// Relative luminance and contrast, as the web's accessibility guidelines define them.
double Luminance(const QColor& colour) {
  // Brings a channel from 0..255 to 0..1 and undoes the gamma curve. Very dark values take the
  // straight part of the curve, the others the power. For 128 that is 0.502, then about 0.216, so
  // QColor(0, 128, 0) has a luminance of 0.7152 * 0.216, about 0.154.
  const auto channel = [](double value) {
    value /= 255.0;
    return value <= 0.03928 ? value / 12.92 : std::pow((value + 0.055) / 1.055, 2.4);
  };
  // The three weights add up to 1, so white gives 1 and black gives 0.
  return 0.2126 * channel(colour.red()) + 0.7152 * channel(colour.green()) + 0.0722 * channel(colour.blue());
}
// The order of the two colours does not matter, because the lighter one is always divided by the
// darker. The result runs from 1 for equal luminance to 21 for black on white. The 0.05 keeps the
// division defined for black.
double Contrast(const QColor& a, const QColor& b) {
  const double la = Luminance(a);
  const double lb = Luminance(b);
  return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

// The colour most of a widget's pixels show, and whether any shows `text` exactly.
QColor Background(const QImage& image, QRect area) {
  // Counts the pixels of each colour and takes the most frequent one, which is the face behind a
  // text as long as the letters cover less than the face does. On a tie the smaller QRgb wins,
  // since the map is ordered and max_element keeps the first maximum. The area must lie inside the
  // image and hold at least one pixel, otherwise there is no maximum to read.
  std::map<QRgb, int> counts;
  // QRect's bottom() and right() are the last row and column inside the rectangle, hence the <= in
  // both loops.
  for (int y = area.top(); y <= area.bottom(); ++y) {
    for (int x = area.left(); x <= area.right(); ++x) ++counts[image.pixel(x, y)];
  }
  return QColor(std::max_element(counts.begin(), counts.end(), [](auto& a, auto& b) { return a.second < b.second; })->first);
}
bool Shows(const QImage& image, QRect area, const QColor& colour) {
  for (int y = area.top(); y <= area.bottom(); ++y) {
    for (int x = area.left(); x <= area.right(); ++x) {
      // The match is exact. The blended pixels at the edge of an antialiased letter do not count,
      // so at least one pixel has to be covered fully by the text's colour.
      if (image.pixelColor(x, y) == colour) return true;
    }
  }
  return false;
}

// A dark desktop theme, as qt6ct's "darker" with Fusion draws it.
QPalette DarkPalette() {
  // setColor without a colour group sets the role for active, inactive and disabled widgets alike,
  // so the theme looks the same whether or not a window has the focus.
  QPalette dark;
  dark.setColor(QPalette::Window, QColor(0x22, 0x20, 0x20));
  dark.setColor(QPalette::WindowText, QColor(0xd2, 0xd0, 0xcc));
  dark.setColor(QPalette::Base, QColor(0x1a, 0x18, 0x18));
  dark.setColor(QPalette::Button, QColor(0x2c, 0x2a, 0x2a));
  dark.setColor(QPalette::ButtonText, QColor(0xd2, 0xd0, 0xcc));
  dark.setColor(QPalette::Text, QColor(0xd2, 0xd0, 0xcc));
  return dark;
}

// Measures the frame and not the client area, so a title bar counts towards the height. One pixel
// of difference is allowed because integer centres round down: on a screen of 0..800 the centre is
// 400, while a window 170 wide placed at 315 covers 315..484 and has its centre at 399.
bool CentredOnTheScreen(const QWidget* window) {
  const QPoint off = window->frameGeometry().center() - QGuiApplication::primaryScreen()->availableGeometry().center();
  return std::abs(off.x()) <= 1 && std::abs(off.y()) <= 1;
}

}  // namespace

// Plays the running program through key presses, clicks and menu items, and reads the result back
// from the accessibility interfaces. QtTest calls init and cleanup around each test function and
// each data row, so a test begins with a freshly started program on its start panel and may leave
// a game or an option changed behind it.
class KeyboardAndScreenReaderTest : public QObject {
  Q_OBJECT

 private:
  // Shared by the tests, but started and stopped for each of them. Panels, menu items and the
  // game's state are reached through it.
  RunningProgram running_;
  QWidget* window() { return running_.window(); }
  // The cell the board's cursor shows on, or 0.
  int CursorCell() {
    // Cells are numbered from 1 to 25, row by row, which leaves 0 free to mean that no cell shows
    // the cursor.
    for (int cell = 1; cell <= 25; ++cell) {
      if (running_.cellPanel(cell)->cursorShown()) return cell;
    }
    return 0;
  }
  // The cells a screen reader finds focused.
  QList<int> FocusedCells() {
    // Returns a list and not one number, so that comparing it with {13} proves two things: cell 13
    // is focused, and no second cell claims the focus at the same time.
    QList<int> focused;
    for (int cell = 1; cell <= 25; ++cell) {
      if (Accessible(running_.cellPanel(cell))->state().focused) focused << cell;
    }
    return focused;
  }

 private slots:
  void init() {
    QVERIFY(running_.Start());
    // Qt has an application-wide focus widget only while one of its windows is active, and tests
    // here read QApplication::focusWidget() and the focused state. Activating the window by hand
    // spares them from waiting for a window manager to do it.
    QApplication::setActiveWindow(window());
  }
  void cleanup() { running_.Stop(); }

  // Walks the cursor with the arrows, presses a cell, then clicks another, checking after each
  // step which cell is focused. The board has five cells to a row, so Up from 13 leads to 8.
  void theCursorIsTheFocusAScreenReaderHearsAndEachCellAToggle() {
    QVERIFY(running_.StartNewGame());
    // The interface is fetched once and read again after the key presses: its state and name are
    // worked out at each call, so it need not be fetched anew.
    QAccessibleInterface* centre = Accessible(running_.cellPanel(13));
    QCOMPARE(centre->role(), QAccessible::CheckBox);
    QVERIFY(centre->state().checkable);
    QVERIFY(centre->state().focusable);
    QCOMPARE(FocusedCells(), QList<int>{});

    QTest::keyClick(window(), Qt::Key_Up);  // the first arrow shows the cursor on the centre
    QCOMPARE(FocusedCells(), QList<int>{13});
    // Cell 13 is row 3, column 3, as (3 - 1) * 5 + 3 = 13. The name ends with the number of moves
    // made, still 0 because moving the cursor is not a move.
    QCOMPARE(centre->text(QAccessible::Name), QStringLiteral("3行3列 0手目"));
    QTest::keyClick(window(), Qt::Key_Up);
    QCOMPARE(FocusedCells(), QList<int>{8});

    // A press: the focused cell's state reads the new one at once, though it still glows.
    const bool was = running_.state().board[8];
    QTest::keyClick(window(), Qt::Key_Space);
    // The board is read by the cell's own number here, while generatorMarks elsewhere is read at
    // cell - 1. The pressed cell itself flips, so its checked state must be the opposite of what
    // it was before the key.
    QCOMPARE(bool(Accessible(running_.cellPanel(8))->state().checked), !was);
    // A click moves the cursor, and the focus with it.
    QTest::mouseClick(running_.cellPanel(1), Qt::LeftButton);
    QCOMPARE(FocusedCells(), QList<int>{1});
  }

  // The start panel and the board take turns on the screen. The same widgets are asked before and
  // after a game starts, and each answer must turn round. Cells 1 and 25 stand for the board's two
  // ends.
  void onlyWhatIsOnScreenIsExposed() {
    const auto showing = [](QWidget* widget) { return !Accessible(widget)->state().invisible; };
    QVERIFY(!showing(running_.cellPanel(1)));
    QVERIFY(!showing(running_.cellPanel(25)));
    QVERIFY(showing(running_.levelList()));
    QVERIFY(showing(running_.newGameButton()));
    QVERIFY(running_.StartNewGame());
    QVERIFY(showing(running_.cellPanel(1)));
    QVERIFY(showing(running_.cellPanel(25)));
    QVERIFY(!showing(running_.levelList()));
    QVERIFY(!showing(running_.newGameButton()));
  }

  // The program's list of its windows (what the checks below go through) holds every window it
  // makes: every item of the cells' menu, every button of the start panel, F1 and the
  // administrator's login are used once (any box or modal window they open is closed), and then no
  // top-level window of the program is missing from the list.
  void theProgramsListHoldsEveryWindowItMakes() {
    QStringList listed;
    for (QWidget* made : running_.Windows()) {
      QVERIFY(made->isWindow());
      // Listing the windows may make them but must not show them, or a screen reader would
      // announce a window nobody opened.
      QVERIFY2(!made->isVisible(), qPrintable(made->objectName() + " is shown by being made"));
      listed << made->objectName();
    }
    // The set drops duplicates, so equal sizes mean that no object name comes twice. The search
    // further down goes by name and relies on that.
    QCOMPARE(QSet<QString>(listed.begin(), listed.end()).size(), listed.size());  // each once, named
    QVERIFY(!listed.contains(QString()));
    // Makes an answer for whatever modal window may open. A dialog is rejected, so that nothing it
    // offers is accepted, and another kind of window is closed. If nothing opens, the answer goes
    // unused.
    const auto closeWhatOpens = [] {
      return ModalAnswer([](QWidget* modal) {
        if (auto* dialog = qobject_cast<QDialog*>(modal)) {
          dialog->reject();
        } else {
          modal->close();
        }
      });
    };
    QVERIFY(running_.StartNewGame());  // the items that need a game
    for (QAction* item : running_.popupMenu()->findChildren<QAction*>()) {
      // Left out are items without an object name, such as separators, the item Exit1, and the
      // item that opens a submenu. The submenu's own items are still reached, since findChildren
      // searches the whole tree below the menu.
      if (item->objectName().isEmpty() || item->objectName() == QLatin1String("Exit1") || item->menu()) continue;
      // Has to be a named variable made before the trigger: a modal window runs its own event loop
      // inside trigger(), and the answer must still be alive then. A temporary would be gone at
      // the end of its own statement.
      const ModalAnswer close = closeWhatOpens();
      item->trigger();
    }
    running_.menuItem("joshi")->trigger();  // boss mode off again: the keys below are no typed characters
    for (QPushButton* button : running_.window()->findChildren<QPushButton*>()) {
      const ModalAnswer close = closeWhatOpens();
      // click() works on an enabled button even while it is hidden, so the start panel's buttons
      // can be used here although a game may be covering them.
      button->click();
    }
    {
      // The administrator's login, with the password of a new game's files.
      ModalAnswer login([](QWidget* box) {
        Child<QLineEdit>(box, "Field")->setText(QStringLiteral("quorbetz"));
        Child<QPushButton>(box, "OK")->click();
      });
      QApplication::setActiveWindow(window());
      running_.window()->setFocus();
      // The key goes to the focused widget, as a real one would, and to the window when nothing
      // has the focus. QTest needs a widget to send it to, so null is not an option.
      QTest::keyClick(QApplication::focusWidget() ? QApplication::focusWidget() : window(), Qt::Key_K,
                      Qt::ControlModifier);
      // Waits inside the block so that `login` stays alive until the password has been given and
      // the window has appeared. The first half of the condition guards the second while the
      // window does not exist yet.
      QTRY_VERIFY_WITH_TIMEOUT(TopLevel("ControlWindow") && TopLevel("ControlWindow")->isVisible(), CeilingMs());
    }
    QApplication::setActiveWindow(window());
    QTest::keyClick(window(), Qt::Key_F1);
    const QSet<QString> known(listed.begin(), listed.end());
    for (QWidget* top : QApplication::topLevelWidgets()) {
      // The main window and the menus are not part of the list. A window without an object name is
      // passed over too, so a new window of the program needs a name for this check to notice it.
      if (top == window() || qobject_cast<QMenu*>(top) || top->objectName().isEmpty()) continue;
      QVERIFY2(known.contains(top->objectName()),
               qPrintable(top->objectName() + " is a window of the program that its list leaves out"));
    }
    QVERIFY(TopLevel("Help"));
    TopLevel("Help")->close();
  }

  // Every window of the program's list, as a screen reader finds it: a caption, and a name or a
  // label for each control the keyboard reaches.
  void everyWindowHasACaptionAndEveryControlANameOrALabel() {
    const std::vector<QWidget*> windows = running_.Windows();
    QVERIFY(!windows.empty());
    for (QWidget* made : windows) {
      QVERIFY2(!made->windowTitle().trimmed().isEmpty(), qPrintable(made->objectName() + " has no caption"));
      for (QWidget* control : made->findChildren<QWidget*>()) {
        // The listed windows are hidden, so isVisible() would be false for their controls and the
        // loop would check nothing. isVisibleTo asks instead whether the control would show if its
        // window did. Controls that never take the keyboard focus need no name.
        if (control->focusPolicy() == Qt::NoFocus || !control->isVisibleTo(made)) continue;
        QAccessibleInterface* accessible = Accessible(control);
        // A name or a label will do. The null test comes first because a widget may have no
        // accessible interface at all.
        QVERIFY2(accessible && (!accessible->text(QAccessible::Name).isEmpty() || !LabelsOf(control).isEmpty()),
                 qPrintable(made->objectName() + "'s " + control->objectName() + " has neither a name nor a label"));
      }
    }
  }

  // Every window of the program's list takes the keyboard when it shows: the focus is on it or on
  // one of its controls, so that a keyboard player can work it (or close it) at once.
  void everyWindowTakesTheKeyboardWhenItShows() {
    for (QWidget* made : running_.Windows()) {
      made->show();
      made->activateWindow();
      QVERIFY2(QTest::qWaitForWindowActive(made, CeilingMs()), qPrintable(made->objectName() + " never became active"));
      QWidget* focus = QApplication::focusWidget();
      // Without a focused control the window must itself be the active one, where it can still
      // receive keys. With one, the control must belong to this window: isAncestorOf stops at
      // window borders, so a focus left in another window does not pass.
      QVERIFY2(focus == nullptr ? QApplication::activeWindow() == made : made->isAncestorOf(focus) || focus == made,
               qPrintable(made->objectName() + ": the focus is on " + (focus ? focus->objectName() : QString("nothing"))));
      // Hidden again before the next one is shown, so that each window has to win the keyboard for
      // itself.
      made->hide();
    }
  }

  void everyControlHasANameOrALabel() {
    QCOMPARE(LabelsOf(running_.levelList()), QStringList{QStringLiteral("難易度")});
    // The name box of a new record and the administrator's password field are the same box.
    QStringList nameLabels;
    {
      // The answer is set up before the box opens because Ask returns only once the box is closed.
      // The labels are copied out while the field exists, and compared afterwards.
      ModalAnswer box([&](QWidget* modal) {
        nameLabels = LabelsOf(Child<QLineEdit>(modal, "Field"));
        Child<QPushButton>(modal, "Cancel")->click();
      });
      InputBox::Ask(QString(), QString::fromUtf8(kNamePrompt), 255);
    }
    QCOMPARE(nameLabels, QStringList{QString::fromUtf8(kNamePrompt)});
    QStringList passwordLabels;
    {
      ModalAnswer box([&](QWidget* modal) {
        passwordLabels = LabelsOf(Child<QLineEdit>(modal, "Field"));
        Child<QPushButton>(modal, "Cancel")->click();
      });
      // The callback refuses whatever password it is given. The box is left through Cancel, so the
      // test depends on no password.
      InputBox::AskPassword(QStringLiteral("Control Window for Administrator"), QStringLiteral("Login Password"),
                            [](const std::string&) { return false; });
    }
    QCOMPARE(passwordLabels, QStringList{QStringLiteral("Login Password")});
    // The scroll bar carries its name itself and does not rely on a label beside it, so the name
    // is read directly and not through LabelsOf.
    QCOMPARE(Accessible(Child<QScrollBar>(MadeByOpeningOnce(running_.menuItem("ClearValue")), "Toumeido"))->text(QAccessible::Name),
             QStringLiteral("透明度"));

    // The help is a document whose text a screen reader reads.
    QApplication::setActiveWindow(window());
    running_.levelList()->setFocus();
    QTest::keyClick(running_.levelList(), Qt::Key_F1);
    QVERIFY(TopLevel("Help"));
    QAccessibleInterface* help = Accessible(TopLevel("Help"));
    QCOMPARE(help->role(), QAccessible::Document);
    QVERIFY(help->textInterface());
    // Reads the document from offset 0 to characterCount(), the way a screen reader does. Finding
    // the heading proves that the text interface holds the help's contents and not just a window
    // title.
    QVERIFY(help->textInterface()->text(0, help->textInterface()->characterCount()).contains(QStringLiteral("遊び方")));
    TopLevel("Help")->close();
    QApplication::setActiveWindow(window());

  }

  // What a screen reader finds, window by window: each row is one fact of the accessibility tree or
  // of its events, as the desktop's bridge hands them on.
  void whatAScreenReaderFindsInEachWindow_data() {
    QTest::addColumn<QString>("fact");
    for (const char* fact : {"the main window is a window", "the start panel is a grouping in it, its bevels separators",
                             "the level list is a combo box whose value is the level",
                             "boss mode's item is a checkable menu item in its place",
                             "every item of the menus knows its place",
                             "the administrator window is a dialog",
                             "a password field sends no typed character", "a cell's name says its place and the move count",
                             "the help has a caret and lines without table markers",
                             "the help's close keys are Esc and Ctrl+W alone",
                             "the transparency slider's value is a share of full opacity",
                             "the version dialog is read whole: its name and version",
                             "the transparency dialog is read whole: its two ends and how it closes",
                             "the options in force are checked, and the menu draws no mark for them",
                             "the options' item is named a submenu, and drawn by its caption",
                             "the clear's box is a message called by the count",
                             "the name box is a dialog called by the question it asks",
                             "boss mode's farewell is a notification"}) {
      // The fact serves as the row's name and as the key that picks the branch in the test. A new
      // row needs a branch with exactly the same words.
      QTest::newRow(fact) << QString::fromUtf8(fact);
    }
  }
  // One branch runs per row, each with a program of its own, so branches may start games, open
  // windows and change options without undoing it for the next.
  void whatAScreenReaderFindsInEachWindow() {
    QFETCH(QString, fact);
    QAccessibleInterface* main = Accessible(window());
    if (fact == "the main window is a window") {
      QCOMPARE(main->role(), QAccessible::Window);
      QCOMPARE(main->text(QAccessible::Name), QStringLiteral("Vaxtorin"));
    } else if (fact == "boss mode's farewell is a notification") {
      // Said as it shows, even when the screen reader comes to it after the window has gone.
      QAccessibleInterface* farewell = Accessible(window()->findChild<QLabel*>(QStringLiteral("Farewell")));
      // The label is found and read while it is not on screen: its role and text are there from
      // the start and do not depend on boss mode having been used.
      QCOMPARE(farewell->role(), QAccessible::Notification);
      QCOMPARE(farewell->text(QAccessible::Name), QStringLiteral("タスクトレイに隠しました"));
    } else if (fact == "the start panel is a grouping in it, its bevels separators") {
      QAccessibleInterface* panel = Accessible(running_.newPanel());
      QCOMPARE(panel->role(), QAccessible::Grouping);
      QCOMPARE(panel->parent()->object(), window());
      int separators = 0;
      for (QFrame* frame : running_.newPanel()->findChildren<QFrame*>()) {
        // QLabel and other widgets derive from QFrame, so findChildren returns them as well.
        // Comparing the meta-object keeps plain frames alone, and the shape keeps the horizontal
        // lines among them.
        if (frame->metaObject() == &QFrame::staticMetaObject && frame->frameShape() == QFrame::HLine) {
          QCOMPARE(Accessible(frame)->role(), QAccessible::Separator);
          ++separators;
        }
      }
      // Without the count the loop would pass even if it matched no frame.
      QCOMPARE(separators, 2);
    } else if (fact == "the level list is a combo box whose value is the level") {
      QAccessibleInterface* list = Accessible(running_.levelList());
      QCOMPARE(list->role(), QAccessible::ComboBox);
      QCOMPARE(LabelsOf(running_.levelList()), QStringList{QStringLiteral("難易度")});
      QVERIFY(list->textInterface());
      // Positions count from 0 and captions from 1, so index 2 must read "Level 3". The first, a
      // middle and the seventh level are chosen in turn, to see that value, text and selected item
      // follow each change.
      for (int level : {0, 2, 6}) {
        running_.levelList()->setCurrentIndex(level);
        QCOMPARE(list->text(QAccessible::Value), QStringLiteral("Level %1").arg(level + 1));
        QCOMPARE(list->textInterface()->text(0, list->textInterface()->characterCount()), QStringLiteral("Level %1").arg(level + 1));
        QCOMPARE(list->childCount(), kLevelCount);
        // The number of children follows kLevelCount, while the items are checked one by one for
        // the first seven, so this needs at least seven levels.
        for (int item = 0; item < 7; ++item) {
          QCOMPARE(list->child(item)->role(), QAccessible::ListItem);
          QCOMPARE(list->child(item)->text(QAccessible::Name), QStringLiteral("Level %1").arg(item + 1));
          QCOMPARE(bool(list->child(item)->state().selected), item == level);
          // Parent and child must agree in both directions, since a screen reader works out "item
          // 3 of 7" by asking the parent for the child's index.
          QCOMPARE(list->indexOfChild(list->child(item)), item);
          QCOMPARE(list->child(item)->parent(), list);
        }
      }
    } else if (fact == "boss mode's item is a checkable menu item in its place") {
      QVERIFY(running_.StartNewGame());
      QAction* joshi = running_.menuItem("joshi");
      auto* options = qobject_cast<QMenu*>(joshi->parent());
      QAccessibleInterface* menu = Accessible(options);
      QAccessibleInterface* item = nullptr;
      for (int index = 0; index < menu->childCount(); ++index) {
        // Finds the item by its action and not by its position, so that the comparison of the two
        // indexes below is a real check and not true by construction.
        if (menu->child(index)->object() == joshi) item = menu->child(index);
      }
      QVERIFY(item);
      QCOMPARE(item->role(), QAccessible::MenuItem);
      QCOMPARE(menu->indexOfChild(item), static_cast<int>(options->actions().indexOf(joshi)));
      QCOMPARE(item->parent()->object(), options);
      QCOMPARE(item->text(QAccessible::Name), QStringLiteral("上司対策モード"));
      QVERIFY(item->state().checkable);
      QVERIFY(!item->state().checked);
      // The same interface is asked again after each trigger: the checked state follows the action
      // at once, and the second trigger takes it back.
      joshi->trigger();
      QVERIFY(item->state().checked);
      joshi->trigger();
      QVERIFY(!item->state().checked);
    } else if (fact == "every item of the menus knows its place") {
      for (QMenu* menu : {running_.popupMenu(), qobject_cast<QMenu*>(running_.menuItem("joshi")->parent())}) {
        QAccessibleInterface* tree = Accessible(menu);
        // Separators are actions too, so the tree must have a child for each of them. Otherwise
        // the positions after a separator would shift against the menu's own.
        QCOMPARE(tree->childCount(), static_cast<int>(menu->actions().size()));
        for (int index = 0; index < tree->childCount(); ++index) {
          QCOMPARE(tree->indexOfChild(tree->child(index)), index);
          QCOMPARE(tree->child(index)->parent()->object(), menu);
        }
      }
    } else if (fact == "the administrator window is a dialog") {
      // Built on the stack and never shown: the role can be read without it. Inside this branch
      // the name hides the window() method.
      QtAdministratorWindow window;
      QCOMPARE(Accessible(&window)->role(), QAccessible::Dialog);
    } else if (fact == "a password field sends no typed character") {
      QLineEdit field;
      // Each of the three modes that keep typed text from view is tried with each kind of event
      // that carries text.
      for (QLineEdit::EchoMode mode : {QLineEdit::Password, QLineEdit::PasswordEchoOnEdit, QLineEdit::NoEcho}) {
        field.setEchoMode(mode);
        QAccessibleTextInsertEvent inserted(&field, 3, QStringLiteral("q"));
        // WithoutSecret returns a replacement event, or null when the event may go out as it is.
        // The replacement keeps the length and puts a star for each character: one here, two for
        // the removed pair, eight for the whole value.
        QCOMPARE(static_cast<QAccessibleTextInsertEvent*>(WithoutSecret(&inserted).get())->textInserted(), QStringLiteral("*"));
        QAccessibleTextRemoveEvent removed(&field, 2, QStringLiteral("rb"));
        QCOMPARE(static_cast<QAccessibleTextRemoveEvent*>(WithoutSecret(&removed).get())->textRemoved(), QStringLiteral("**"));
        QAccessibleTextUpdateEvent updated(&field, 0, QStringLiteral("quor"), QStringLiteral("betz"));
        // Held in a variable because two fields of the same replacement are read. The removed and
        // the inserted text must both be masked, since either alone would give part of the
        // password away.
        const auto masked = WithoutSecret(&updated);
        QCOMPARE(static_cast<QAccessibleTextUpdateEvent*>(masked.get())->textRemoved(), QStringLiteral("****"));
        QCOMPARE(static_cast<QAccessibleTextUpdateEvent*>(masked.get())->textInserted(), QStringLiteral("****"));
        QAccessibleValueChangeEvent value(&field, QStringLiteral("quorbetz"));
        QCOMPARE(static_cast<QAccessibleValueChangeEvent*>(WithoutSecret(&value).get())->value(), QVariant(QStringLiteral("********")));
        QAccessibleTextCursorEvent cursor(&field, 4);
        QVERIFY(!WithoutSecret(&cursor));  // a position tells nothing
      }
      field.setEchoMode(QLineEdit::Normal);  // a name is no secret
      QAccessibleTextInsertEvent name(&field, 0, QStringLiteral("Ann"));
      QVERIFY(!WithoutSecret(&name));
    } else if (fact == "a cell's name says its place and the move count") {
      QCOMPARE(Accessible(running_.cellPanel(7))->text(QAccessible::Name), QStringLiteral("2行2列"));  // no game yet
      QVERIFY(running_.StartNewGame());
      // Cell 7 lies in row (7 - 1) / 5 + 1 = 2 and column (7 - 1) % 5 + 1 = 2.
      QCOMPARE(Accessible(running_.cellPanel(7))->text(QAccessible::Name), QStringLiteral("2行2列 0手目"));
      // Right only brings up the cursor on cell 13, and Space then presses that cell. Cell 7 has
      // not been touched, yet its name changes from 0 to 1: the count belongs to the game and is
      // part of each cell's name.
      QTest::keyClick(window(), Qt::Key_Right);
      QTest::keyClick(window(), Qt::Key_Space);
      QCOMPARE(Accessible(running_.cellPanel(7))->text(QAccessible::Name), QStringLiteral("2行2列 1手目"));
      QCOMPARE(Accessible(running_.cellPanel(7))->text(QAccessible::Description), QString());
    } else if (fact == "the help has a caret and lines without table markers") {
      QTest::keyClick(running_.levelList(), Qt::Key_F1);
      auto* help = qobject_cast<QTextBrowser*>(TopLevel("Help"));
      QTRY_VERIFY_WITH_TIMEOUT(help && help->isVisible(), CeilingMs());
      QApplication::setActiveWindow(help);
      QVERIFY(help->textInteractionFlags() & Qt::TextSelectableByKeyboard);
      QAccessibleTextInterface* text = Accessible(help)->textInterface();
      const QString all = text->text(0, text->characterCount());
      // QTextDocument marks the beginning and end of tables and frames with these two code points,
      // which a screen reader would try to speak.
      QVERIFY(!all.contains(QChar(0xFDD0)) && !all.contains(QChar(0xFDD1)));
      // The text handed out must be as long as the count announced. Carets and line offsets are
      // positions in it, and dropping characters without adjusting them would move everything
      // behind.
      QCOMPARE(all.size(), text->characterCount());
      const int before = text->cursorPosition();
      QTest::keyClick(help, Qt::Key_Down);
      QTest::keyClick(help, Qt::Key_Down);
      QVERIFY(text->cursorPosition() > before);
      int start = 0;
      int end = 0;
      // Asks for the line around the caret. `start` and `end` come back as offsets with `end`
      // exclusive, so cutting that range out of the full text must give the same line.
      const QString line = text->textAtOffset(text->cursorPosition(), QAccessible::LineBoundary, &start, &end);
      QVERIFY(start <= text->cursorPosition() && text->cursorPosition() <= end);
      QCOMPARE(line, all.mid(start, end - start));
      QVERIFY(!line.trimmed().isEmpty());
      help->close();
    } else if (fact == "the help's close keys are Esc and Ctrl+W alone") {
      QTest::keyClick(running_.levelList(), Qt::Key_F1);
      QWidget* help = TopLevel("Help");
      QTRY_VERIFY_WITH_TIMEOUT(help && help->isVisible(), CeilingMs());
      const QList<QKeySequence> keys = Child<QAction>(help, "CloseHelp")->shortcuts();
      QCOMPARE(keys, (QList<QKeySequence>{QKeySequence(Qt::Key_Escape), QKeySequence(Qt::CTRL | Qt::Key_W)}));
      for (QAction* action : help->findChildren<QAction*>()) {
        // Two enabled actions with one shortcut in the same window make the key ambiguous, and Qt
        // then triggers neither. Ctrl+W therefore has to belong to CloseHelp alone.
        QVERIFY(action->objectName() == "CloseHelp" || !action->shortcuts().contains(QKeySequence(Qt::CTRL | Qt::Key_W)));
      }
      help->close();
    } else if (fact == "the transparency slider's value is a share of full opacity") {
      auto* slider = Child<QScrollBar>(MadeByOpeningOnce(running_.menuItem("ClearValue")), "Toumeido");
      QAccessibleInterface* value = Accessible(slider);
      QCOMPARE(value->role(), QAccessible::ScrollBar);
      QCOMPARE(value->text(QAccessible::Name), QStringLiteral("透明度"));
      QVERIFY(value->valueInterface());
      for (int level : {5, 120, 255}) {
        slider->setValue(level);
        QCOMPARE(value->valueInterface()->currentValue().toInt(), level);
        // What a screen reader says as a percentage: the value over the range's span.
        const double share = value->valueInterface()->currentValue().toDouble() /
                             (value->valueInterface()->maximumValue().toDouble() -
                              value->valueInterface()->minimumValue().toDouble());
        // Holds only if the reported range spans 255. A value of 120 is then 47 percent and 5 is 2
        // percent. A range reported as 5 to 255 would span 250 and turn 120 into 48 percent.
        QCOMPARE(qRound(share * 100), qRound(level * 100.0 / 255));
      }
      // A screen reader can set the value as well as read it. Asking for 0 must end at 5, so the
      // limit applies to this route as it does to the slider itself.
      value->valueInterface()->setCurrentValue(0);
      QCOMPARE(slider->value(), 5);  // the dialog's own least
    } else if (fact == "the version dialog is read whole: its name and version") {
      QAccessibleInterface* dialog = Accessible(MadeByOpeningOnce(running_.menuItem("About1")));
      QCOMPARE(dialog->role(), QAccessible::Dialog);
      QCOMPARE(dialog->text(QAccessible::Name), QStringLiteral("バージョン情報"));
      // Compares the beginning alone, so the dialog may say more after the name and version
      // without breaking this.
      QVERIFY2(dialog->text(QAccessible::Description).startsWith(QStringLiteral("Vaxtorin ") + ToQString(VersionLabelText())),
               qPrintable(dialog->text(QAccessible::Description)));
    } else if (fact == "the transparency dialog is read whole: its two ends and how it closes") {
      QAccessibleInterface* dialog = Accessible(MadeByOpeningOnce(running_.menuItem("ClearValue")));
      QCOMPARE(dialog->role(), QAccessible::Dialog);
      QCOMPARE(dialog->text(QAccessible::Name), QStringLiteral("透明度変更"));
      QCOMPARE(dialog->text(QAccessible::Description), QStringLiteral("薄く 濃く Alt+F4で閉じます"));
    } else if (fact == "the options in force are checked, and the menu draws no mark for them") {
      QVERIFY(running_.StartNewGame());
      // Tells whether an item is announced as checked. It is also false when the child at that
      // position is not this menu item, so the expressions below that expect true prove the
      // position and the role as well.
      const auto checked = [this](const char* name) {
        QAction* item = running_.menuItem(name);
        QAccessibleInterface* menu = Accessible(qobject_cast<QMenu*>(item->parent()));
        QAccessibleInterface* told = menu->child(static_cast<int>(qobject_cast<QMenu*>(item->parent())->actions().indexOf(item)));
        // QVERIFY leaves the enclosing function with a plain return, which a lambda returning bool
        // does not allow. The inner lambda returns nothing and gives the macro a place to return
        // from; the failure is still recorded.
        [&] { QVERIFY(!item->isCheckable()); }();  // drawn as before, with no mark
        return told && told->object() == item && told->role() == QAccessible::MenuItem && told->state().checked;
      };
      // The stored defaults: transparency off, the count on the left.
      QVERIFY(!checked("Clear") && checked("NonClear"));
      QVERIFY(checked("Hidari") && !checked("Manaka") && !checked("Migi"));
      // The items form two groups, one for transparency and one for the count's place. After each
      // trigger the group concerned is read whole, because choosing one item must also uncheck the
      // one chosen before.
      running_.menuItem("Clear")->trigger();
      QVERIFY(checked("Clear") && !checked("NonClear"));
      running_.menuItem("Manaka")->trigger();
      QVERIFY(!checked("Hidari") && checked("Manaka") && !checked("Migi"));
      running_.menuItem("Migi")->trigger();
      QVERIFY(!checked("Hidari") && !checked("Manaka") && checked("Migi"));
      running_.menuItem("NonClear")->trigger();
      QVERIFY(!checked("Clear") && checked("NonClear"));
    } else if (fact == "the options' item is named a submenu, and drawn by its caption") {
      QMenu* options = running_.popupMenu()->findChild<QMenu*>(QStringLiteral("Window1"));
      QVERIFY(options);
      QCOMPARE(options->menuAction()->text(), QStringLiteral("オプション"));
      QAccessibleInterface* menu = Accessible(running_.popupMenu());
      QAccessibleInterface* item = menu->child(static_cast<int>(running_.popupMenu()->actions().indexOf(options->menuAction())));
      QCOMPARE(item->role(), QAccessible::MenuItem);
      // The caption drawn stays the bare word, checked above, while the accessible name adds that
      // it is a submenu.
      QCOMPARE(item->text(QAccessible::Name), QStringLiteral("オプション サブメニュー"));
      // The submenu hangs below its item as a single child even while it is closed, so a screen
      // reader can go down into it.
      QCOMPARE(item->childCount(), 1);
      QCOMPARE(item->child(0)->object(), options);
    } else if (fact == "the clear's box is a message called by the count") {
      QString name;
      QString description;
      QAccessible::Role role = QAccessible::NoRole;
      // What is read is copied into locals and compared after the call. A failed check inside the
      // lambda would return from the lambda alone and leave the box open.
      ModalAnswer answer([&](QWidget* modal) {
        QAccessibleInterface* box = Accessible(modal);
        role = box->role();
        name = box->text(QAccessible::Name);
        description = box->text(QAccessible::Description);
        modal->close();
      });
      // The last argument becomes the box's accessible name and the message becomes its
      // description. The name is spoken first, so the player hears the number of moves before the
      // congratulation.
      ShowApplicationMessage(QMessageBox::Information, QString(), "お見事！クリアーです", QStringLiteral("5手目"));
      // Shows that the box really came. Without it the checks below would be comparing the initial
      // values.
      QVERIFY(answer.seen());
      QCOMPARE(role, QAccessible::Dialog);  // not an alert, which a screen reader calls "警告"
      QCOMPARE(name, QStringLiteral("5手目"));
      QCOMPARE(description, QStringLiteral("お見事！クリアーです"));
    } else if (fact == "the name box is a dialog called by the question it asks") {
      QString name;
      QAccessible::Role role = QAccessible::NoRole;
      ModalAnswer answer([&](QWidget* modal) {
        role = Accessible(modal)->role();
        name = Accessible(modal)->text(QAccessible::Name);
        qobject_cast<QDialog*>(modal)->reject();
      });
      // The box's name is a fixed short title and not the prompt passed in here.
      NameBox().AskName("最高手数です！名前を入力してください");
      QVERIFY(answer.seen());
      QCOMPARE(role, QAccessible::Dialog);
      QCOMPARE(name, QStringLiteral("名前の入力"));
    } else {
      // Catches a row whose words match no branch, which would otherwise pass without checking
      // anything.
      QFAIL("no such fact");
    }
  }

  void shiftF10AndTheMenuKeyOpenTheCellsMenuAtTheCursor_data() {
    QTest::addColumn<int>("key");
    QTest::addColumn<int>("modifiers");
    QTest::addColumn<int>("arrows");  // Left presses before the menu: 0 for no cursor
    QTest::addColumn<int>("at");      // the cell the menu opens at
    // Without a cursor the menu opens at the centre, cell 13. With one, the first Left merely
    // shows it there and each further Left moves it: three presses give 13, 12, 11, and two give
    // 13, 12.
    QTest::newRow("Shift+F10, no cursor") << int(Qt::Key_F10) << int(Qt::ShiftModifier) << 0 << 13;
    QTest::newRow("Shift+F10 at the cursor") << int(Qt::Key_F10) << int(Qt::ShiftModifier) << 3 << 11;
    QTest::newRow("the Menu key, no cursor") << int(Qt::Key_Menu) << int(Qt::NoModifier) << 0 << 13;
    QTest::newRow("the Menu key at the cursor") << int(Qt::Key_Menu) << int(Qt::NoModifier) << 2 << 12;
  }
  void shiftF10AndTheMenuKeyOpenTheCellsMenuAtTheCursor() {
    QFETCH(int, key);
    QFETCH(int, modifiers);
    QFETCH(int, arrows);
    QFETCH(int, at);
    QMenu* menu = running_.popupMenu();
    QTest::keyClick(window(), Qt::Key(key), Qt::KeyboardModifiers(modifiers));  // on the start panel: nothing
    QVERIFY(!menu->isVisible());
    QVERIFY(running_.StartNewGame());
    for (int press = 0; press < arrows; ++press) QTest::keyClick(window(), Qt::Key_Left);
    QTest::keyClick(window(), Qt::Key(key), Qt::KeyboardModifiers(modifiers));
    // The menu opens without blocking the test, so its appearance is waited for. That is also why
    // no ModalAnswer is needed here.
    QTRY_VERIFY_WITH_TIMEOUT(menu->isVisible(), CeilingMs());
    CellPanel* cell = running_.cellPanel(at);
    // A menu opened at the cell's centre has its corner there and covers the point one pixel
    // further in. The first half also accepts a menu that was moved to stay on the screen, as long
    // as it still covers that point.
    QVERIFY2(menu->geometry().contains(cell->mapToGlobal(cell->rect().center()) + QPoint(1, 1)) ||
                 menu->pos() == cell->mapToGlobal(cell->rect().center()),
             qPrintable(QStringLiteral("menu at %1,%2").arg(menu->x()).arg(menu->y())));
    // It starts on its first item, for a screen reader to say; its keys are those of a menu.
    QTRY_VERIFY_WITH_TIMEOUT(menu->activeAction(), CeilingMs());
    QCOMPARE(menu->activeAction()->objectName(), QStringLiteral("NerGame"));
    // Down goes from the first item to the second, which shows that the opened menu has taken over
    // the keys and the board's cursor no longer gets them.
    QTest::keyClick(menu, Qt::Key_Down);
    QCOMPARE(menu->activeAction()->objectName(), QStringLiteral("Load"));
    QTest::keyClick(menu, Qt::Key_Escape);
    QTRY_VERIFY_WITH_TIMEOUT(!menu->isVisible(), CeilingMs());
  }

  void aClearLeavesTheFocusOnTheLevelList() {
    QVERIFY(running_.StartNewGame());
    // The answers are used in order: first the congratulation, then the name box. They must exist
    // before the tick, which opens both boxes and does not return until they are closed.
    ModalAnswer answers({[](QWidget* modal) { static_cast<QMessageBox*>(modal)->button(QMessageBox::Ok)->click(); },
                         [](QWidget* modal) { Child<QPushButton>(modal, "Cancel")->click(); }});
    for (int cell = 1; cell <= 25; ++cell) {
      // The marks count from 0 and the cells from 1, so cell 1 reads mark 0. They exist once a
      // game has started. Pressing each marked cell once turns the whole board off, whatever the
      // game drawn.
      if ((*running_.state().generatorMarks)[static_cast<std::size_t>(cell - 1)]) {
        QTest::mouseClick(running_.cellPanel(cell), Qt::LeftButton);
      }
    }
    // The last press leaves the board off, but the clear is acted on in the repaint tick. Without
    // this call no box would open.
    running_.Tick();
    QCOMPARE(answers.answered(), 2);
    // The window's focus, which it has again once the boxes have gone.
    QCOMPARE(window()->focusWidget(), running_.levelList());
    // A window remembers its focus widget even while it is inactive, which is what was checked
    // above. The application's focus widget needs the window to be active again.
    QApplication::setActiveWindow(window());
    QCOMPARE(QApplication::focusWidget(), running_.levelList());
    // The keyboard goes on from there: Tab, then Space, starts the next game.
    QTest::keyClick(running_.levelList(), Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget(), running_.newGameButton());
    QTest::keyClick(running_.newGameButton(), Qt::Key_Space);
    // The start panel goes away when a game begins, so its being hidden shows that Space really
    // pressed the button.
    QVERIFY(running_.newPanel()->isHidden());
  }

  // A screen reader hears a key before the program: the boxes close as the key comes up, once it has
  // heard all of it, so that the name box after the clear's is a window new to it.
  void theClearsBoxesAnswerAsTheKeyComesUp() {
    // Key presses and releases are sent separately, since keyClick would join them and hide the
    // moment at which a box closes. Each observation goes into a flag that starts out false,
    // except where noted by its own name, and the flags are checked after both boxes have gone.
    QVERIFY(running_.StartNewGame());
    bool congratulationOpenOnThePress = false;
    bool congratulationOpenOnARepeat = false;
    bool congratulationGoneOnTheRelease = false;
    bool nameBoxOpenOnAReleaseAlone = false;
    bool nameBoxOpenOnThePress = false;
    bool nameBoxGoneOnTheRelease = false;
    ModalAnswer answers({[&](QWidget* modal) {
                           QWidget* ok = QApplication::focusWidget();
                           QTest::keyPress(ok, Qt::Key_Return);
                           congratulationOpenOnThePress = modal->isVisible();
                           // Built by hand for its last argument, which marks the event as an
                           // auto-repeat. A key held down sends such presses, and they must not
                           // close the box either.
                           QKeyEvent repeat(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier, QStringLiteral("\r"), true);
                           QApplication::sendEvent(ok, &repeat);
                           congratulationOpenOnARepeat = modal->isVisible();
                           QTest::keyRelease(ok, Qt::Key_Return);
                           congratulationGoneOnTheRelease = !modal->isVisible();
                         },
                         [&](QWidget* modal) {
                           QWidget* field = Child(modal, "Field");
                           // The release of the key that answered the box before it.
                           QTest::keyRelease(field, Qt::Key_Return);
                           nameBoxOpenOnAReleaseAlone = modal->isVisible();
                           // Escape and not Return this time, so the rule is seen to hold for the
                           // key that cancels as well as for the one that confirms.
                           QTest::keyPress(field, Qt::Key_Escape);
                           nameBoxOpenOnThePress = modal->isVisible();
                           QTest::keyRelease(field, Qt::Key_Escape);
                           nameBoxGoneOnTheRelease = !modal->isVisible();
                         }});
    for (int cell = 1; cell <= 25; ++cell) {
      if ((*running_.state().generatorMarks)[static_cast<std::size_t>(cell - 1)]) {
        QTest::mouseClick(running_.cellPanel(cell), Qt::LeftButton);
      }
    }
    running_.Tick();
    QCOMPARE(answers.answered(), 2);
    QVERIFY(congratulationOpenOnThePress);
    QVERIFY(congratulationOpenOnARepeat);
    QVERIFY(congratulationGoneOnTheRelease);
    QVERIFY(nameBoxOpenOnAReleaseAlone);
    QVERIFY(nameBoxOpenOnThePress);
    QVERIFY(nameBoxGoneOnTheRelease);
    // The start panel is back, so the clear was carried through to its end by the keyboard alone.
    QVERIFY(!running_.newPanel()->isHidden());
  }

  void returnPressesTheRankingsButtonThatHasTheFocus() {
    QWidget* rank = MadeByOpeningOnce(running_.menuItem("Rank"));
    QString question;
    ModalAnswer session({[&](QWidget* modal) {
                           // The ranking opens with the focus on CloseBtn, so a Return pressed at
                           // once closes it and does not touch the records. Shift+Tab leads from
                           // there to Clear.
                           QCOMPARE(QApplication::focusWidget(), Child(rank, "CloseBtn"));
                           QTest::keyClick(Child(rank, "CloseBtn"), Qt::Key_Backtab);
                           QCOMPARE(QApplication::focusWidget(), Child(rank, "Clear"));
                           // Later: the question it opens runs a loop of its own.
                           QTimer::singleShot(0, [modal] { QTest::keyClick(Child(modal, "Clear"), Qt::Key_Return); });
                         },
                         [&](QWidget* modal) {
                           question = static_cast<QMessageBox*>(modal)->text();
                           // No is chosen so that the ranking stays as it is and remains open for
                           // the second half, where Return is tried on the other button.
                           static_cast<QMessageBox*>(modal)->button(QMessageBox::No)->click();
                           QTimer::singleShot(0, [rank] {
                             Child(rank, "CloseBtn")->setFocus();
                             QTest::keyClick(Child(rank, "CloseBtn"), Qt::Key_Return);
                           });
                         }});
    QTest::mouseClick(running_.showRankButton(), Qt::LeftButton);
    // One answer for the ranking and one for the question. Return on CloseBtn closes the window
    // without asking anything more.
    QCOMPARE(session.answered(), 2);
    QCOMPARE(question, QStringLiteral("ランキングがクリアされます。\nよろしいですか？"));
    QVERIFY(!rank->isVisible());
  }

  void escAndCtrlWCloseTheHelp_data() {
    QTest::addColumn<int>("key");
    QTest::addColumn<int>("modifiers");
    QTest::newRow("Esc") << int(Qt::Key_Escape) << int(Qt::NoModifier);
    QTest::newRow("Ctrl+W") << int(Qt::Key_W) << int(Qt::ControlModifier);
  }
  void escAndCtrlWCloseTheHelp() {
    QFETCH(int, key);
    QFETCH(int, modifiers);
    running_.levelList()->setFocus();
    QTest::keyClick(running_.levelList(), Qt::Key_F1);
    QWidget* help = TopLevel("Help");
    // The help is not modal, so the test goes on at once and has to wait for it to show before
    // sending a key to it.
    QTRY_VERIFY_WITH_TIMEOUT(help->isVisible(), CeilingMs());
    QApplication::setActiveWindow(help);  // as the window manager makes it when it shows
    QTest::keyClick(help, Qt::Key(key), Qt::KeyboardModifiers(modifiers));
    QTRY_VERIFY_WITH_TIMEOUT(!help->isVisible(), CeilingMs());
  }

  void theVersionDialogsLinkIsReachedWithTabAndOpenedFromTheKeyboard_data() {
    QTest::addColumn<QString>("how");
    QTest::newRow("Return") << "Return";
    QTest::newRow("Space") << "Space";
    QTest::newRow("a screen reader's press") << "press";
  }
  void theVersionDialogsLinkIsReachedWithTabAndOpenedFromTheKeyboard() {
    QFETCH(QString, how);
    QWidget* about = MadeByOpeningOnce(running_.menuItem("About1"));
    // Counted beforehand, so the check at the end looks at the difference: the link must open
    // exactly once for each way of pressing it.
    const std::size_t opened = running_.openedLinks().size();
    ModalAnswer answer([&](QWidget* modal) {
      QCOMPARE(modal, about);
      // The tab order is followed on both sides of the link: one Tab leads from the dialog's first
      // focus to it, and another from it to Button1. The second Tab also shows that opening the
      // link did not take the focus away.
      QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
      QWidget* link = Child(about, "URLLabel1");
      QCOMPARE(QApplication::focusWidget(), link);
      QCOMPARE(Accessible(link)->role(), QAccessible::Link);
      if (how == "Return") QTest::keyClick(link, Qt::Key_Return);
      if (how == "Space") QTest::keyClick(link, Qt::Key_Space);
      // The way a screen reader presses something without sending a key: it asks for the widget's
      // action interface and runs the press action by name.
      if (how == "press") Accessible(link)->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
      QTest::keyClick(link, Qt::Key_Tab);
      QCOMPARE(QApplication::focusWidget(), Child(about, "Button1"));
      QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    });
    QTest::mouseClick(running_.showVersionButton(), Qt::LeftButton);
    QVERIFY(answer.seen());
    QCOMPARE(running_.openedLinks().size(), opened + 1);
  }

  void everyNewGameStartsWithTheCursorHidden() {
    QVERIFY(running_.StartNewGame());
    QTest::keyClick(window(), Qt::Key_Left);
    QTest::keyClick(window(), Qt::Key_Left);
    // The first Left showed the cursor on 13 and the second moved it to 12, so there is a cursor
    // away from the centre for the new game to hide.
    QCOMPARE(CursorCell(), 12);
    {
      // Kept in a variable for the length of the block, because the question about the game in
      // progress opens inside trigger() and has to be answered there.
      auto yes = AnswerNextBox(QMessageBox::Yes);
      running_.menuItem("NerGame")->trigger();
    }
    QVERIFY(running_.StartNewGame());
    QCOMPARE(CursorCell(), 0);
    QTest::keyClick(window(), Qt::Key_Space);  // no cursor: nothing to press
    // With the cursor hidden, Space must not press the cell it last stood on, so the count stays
    // at 0.
    QCOMPARE(running_.state().moveCount, 0);
    QTest::keyClick(window(), Qt::Key_Right);
    QCOMPARE(CursorCell(), 13);
  }

  void windowsAndQuestionsAreCentredByTheirFrames() {
    // Starts false, as do the two flags below, so a window that never opens fails the test just
    // like one in the wrong place.
    bool ranking = false;
    {
      ModalAnswer answer([&](QWidget* modal) {
        ranking = CentredOnTheScreen(modal);
        Child<QPushButton>(modal, "CloseBtn")->click();
      });
      QTest::mouseClick(running_.showRankButton(), Qt::LeftButton);
    }
    QVERIFY(ranking);
    bool nameBox = false;
    {
      ModalAnswer answer([&](QWidget* modal) {
        // The position is tried repeatedly, because a frame may get its final size only after the
        // window has shown. If it never settles, the macro returns from the lambda and the flag
        // stays false.
        QTRY_VERIFY_WITH_TIMEOUT(CentredOnTheScreen(modal), CeilingMs());
        nameBox = true;
        Child<QPushButton>(modal, "Cancel")->click();
      });
      InputBox::Ask(QString(), QString::fromUtf8(kNamePrompt), 255);
    }
    QVERIFY(nameBox);
    bool congratulation = false;
    {
      ModalAnswer answer([&](QWidget* modal) {
        QTRY_VERIFY_WITH_TIMEOUT(CentredOnTheScreen(modal), CeilingMs());
        congratulation = true;
        static_cast<QMessageBox*>(modal)->button(QMessageBox::Ok)->click();
      });
      ShowApplicationMessage(QMessageBox::Information, QString(), "お見事！クリアーです");
    }
    QVERIFY(congratulation);
  }

  // Under a dark theme the version dialog keeps its own colours on the light face they were chosen
  // for: each fixed-colour text still reads at a contrast of 3:1 at least. The start panel's credit
  // line, a faint colour on the theme's face, reads on a dark one too.
  void fixedColoursStayReadableOnADarkTheme() {
    // Kept to be put back later: the palette belongs to the application and would otherwise darken
    // the tests that follow.
    const QPalette before = QApplication::palette();
    QApplication::setPalette(DarkPalette());
    // What was measured for one text. Measuring and judging are kept apart, so that the judging
    // can wait until the palette has been put back.
    struct Seen {
      QString name;
      QColor text;
      QColor background;
      bool shown;
    };
    std::vector<Seen> seen;
    QWidget* about = MadeByOpeningOnce(running_.menuItem("About1"));
    ModalAnswer answer([&](QWidget* modal) {
      const QImage image = modal->grab().toImage();
      for (const char* name : {"Label1", "Label2", "URLLabel1"}) {
        auto* label = Child<QLabel>(about, name);
        const QColor text = label->palette().color(QPalette::WindowText);
        // Moves the label's corner into the dialog's coordinates, which are those of the grabbed
        // image, since the label may lie inside another widget.
        const QRect area(label->mapTo(modal, QPoint(0, 0)), label->size());
        seen.push_back({name, text, Background(image, area), Shows(image, area, text)});
      }
      Child<QPushButton>(modal, "Button1")->click();
    });
    QTest::mouseClick(running_.showVersionButton(), Qt::LeftButton);
    QLabel* credit = nullptr;
    for (auto* label : running_.newPanel()->findChildren<QLabel*>()) {
      // The credit line is recognised by how its text begins.
      if (label->text().startsWith(QStringLiteral("©"))) credit = label;
    }
    QVERIFY(credit);
    const QImage panel = window()->grab().toImage();
    const QColor creditText = credit->palette().color(QPalette::WindowText);
    seen.push_back({"credit", creditText, Background(panel, credit->geometry()), Shows(panel, credit->geometry(), creditText)});
    // Comes before the checks on purpose: a failed check returns from the test at once, and the
    // dark palette would then stay in force.
    QApplication::setPalette(before);

    QCOMPARE(seen.size(), std::size_t{4});
    const std::map<QString, QColor> designed = {{"Label1", QColor(0, 128, 0)},
                                                {"Label2", QColor(128, 128, 0)},
                                                {"URLLabel1", QColor(0, 0, 128)},
                                                {"credit", QColor(0xBF, 0xCD, 0xDB)}};
    for (const Seen& s : seen) {
      // Comparing with the designed colours keeps the contrast check honest: a text made lighter
      // to suit the dark theme would be readable and still fail here.
      QCOMPARE(s.text, designed.at(s.name));  // the colours themselves stay
      QVERIFY2(s.shown, qPrintable(s.name + " is not drawn in its colour"));
      // Navy, QColor(0, 0, 128), shows why the face matters. Its luminance is about 0.016, which
      // gives 16:1 on white but barely 1:1 on the dark theme's window colour, so the link would
      // vanish if the dialog took over that face.
      QVERIFY2(Contrast(s.text, s.background) >= 3.0,
               qPrintable(QStringLiteral("%1: %2 on %3, %4:1").arg(s.name, s.text.name(), s.background.name()).arg(Contrast(s.text, s.background))));
    }
  }
};

// Makes the QApplication that widgets need and runs the private slots as tests. The class is
// declared in a .cpp file, so its generated meta-object code has to be included after it.
QTEST_MAIN(KeyboardAndScreenReaderTest)
#include "keyboard_and_screen_reader_test.moc"
