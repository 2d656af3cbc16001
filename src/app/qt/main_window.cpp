// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Vaxtorin Team
// The main window.
#include "app/qt/main_window.h"

#include <QAccessible>
#include <QApplication>
#include <QCloseEvent>
#include <QComboBox>
#include <QContextMenuEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QMenu>
#include <QPushButton>

#include "app/qt/level_list.h"
#include "game/qt/board_panel.h"
#include "ui/accessible_roles.h"
#include "ui/compositor_placement.h"
#include "ui/control_table.h"
#include "ui/conversions.h"
#include "ui/guarded.h"
#include "ui/menu_item_states.h"
#include "ui/quiet_close.h"
#include "ui/message_boxes.h"
#include "ui/qt_key_press.h"
#include "ui/spoken.h"
#include "ui/window_look.h"
#include "base/levels.h"

namespace vaxtorin {
namespace {

constexpr int kClientWidth = 201;
constexpr int kClientHeight = 219;

// The start panel's buttons, top to bottom (the level list sits above them).
constexpr ButtonRow kStartPanelButtons[] = {
    {"NewGameBtn", QT_TRANSLATE_NOOP("Vaxtorin", "新規ゲーム開始"), {24, 48, 153, 25}},
    {"Tuduki", QT_TRANSLATE_NOOP("Vaxtorin", "続きから（ファイルを開く）"), {24, 88, 153, 25}},  // tuduki: to continue
    {"ShowRank", QT_TRANSLATE_NOOP("Vaxtorin", "ランキングを見る"), {24, 128, 153, 25}},
    {"ShowVer", QT_TRANSLATE_NOOP("Vaxtorin", "バージョン情報"), {24, 160, 153, 25}},
};

// The cells' popup menu, top to bottom.
using enum MenuRowKind;
constexpr MenuRow kPopupMenu[] = {
    {Item, "NerGame", QT_TRANSLATE_NOOP("Vaxtorin", "新規ゲーム")},
    {Separator, "N11"},
    {Item, "Load", QT_TRANSLATE_NOOP("Vaxtorin", "盤面を呼び出し")},
    {Item, "Save", QT_TRANSLATE_NOOP("Vaxtorin", "盤面に名前を付けて保存")},
    {Separator, "N2"},
    {Submenu, "Window1", QT_TRANSLATE_NOOP("Vaxtorin", "オプション")},
    {CheckItem, "joshi", QT_TRANSLATE_NOOP("Vaxtorin", "上司対策モード")},  // joshi: the boss
    {Separator, "N4"},
    {Item, "Clear", QT_TRANSLATE_NOOP("Vaxtorin", "透明化")},
    {Item, "NonClear", QT_TRANSLATE_NOOP("Vaxtorin", "透明化解除")},
    {Item, "ClearValue", QT_TRANSLATE_NOOP("Vaxtorin", "透明度変更")},
    {Separator, "N7"},
    {Item, "Migi", QT_TRANSLATE_NOOP("Vaxtorin", "ステータスバーの右に手を表示")},    // right
    {Item, "Manaka", QT_TRANSLATE_NOOP("Vaxtorin", "ステータスバーの中央に手を表示")},  // centre
    {Item, "Hidari", QT_TRANSLATE_NOOP("Vaxtorin", "ステータスバーの左に手を表示")},  // left
    {EndSubmenu},
    {Separator, "N1"},
    {Item, "Rank", QT_TRANSLATE_NOOP("Vaxtorin", "ランキングを見る")},
    {Item, "About1", QT_TRANSLATE_NOOP("Vaxtorin", "バージョン情報")},
    {Separator, "N3"},
    {Item, "Exit1", QT_TRANSLATE_NOOP("Vaxtorin", "終了")},
};

// What screen readers are told beside what the window draws.
// after "オプション", whose item opens one
constexpr const char* kSubmenuWord = QT_TRANSLATE_NOOP("Vaxtorin", "サブメニュー");
// as boss mode hides the window
constexpr const char* kHiddenToTray = QT_TRANSLATE_NOOP("Vaxtorin", "タスクトレイに隠しました");

// Keys that work wherever the focus is in the window.
const ShortcutRow kShortcuts[] = {
    {"Help", QKeySequence::HelpContents},  // F1
};

// A divider drawn as the bottom line of its box.
void MakeBevel(QRect box, QWidget* parent) {
  auto* line = new QFrame(parent);
  line->setFrameStyle(QFrame::HLine | QFrame::Sunken);
  line->setGeometry(box.left(), box.bottom() - 1, box.width(), 2);
}

}  // namespace

MainWindow::MainWindow()
    : QWidget(nullptr, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                           Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint) {
  setObjectName(QStringLiteral("MainForm"));
  vaxtorin::SetCaption(this, QString::fromUtf8(kMainCaption));
  setFont(GameFont());
  setFixedSize(kClientWidth, kClientHeight);
  // Keys reach the window only while it has the focus itself, and a click on the start panel's
  // empty space leaves the focus where it is.
  setFocusPolicy(Qt::NoFocus);

  // The cells' menu, which the first frame does not show, is made when it first opens.
  board_ = new BoardPanel([this] { return PopupMenu(); }, this);
  board_->setGeometry(0, 0, kClientWidth, kClientHeight);
  BuildStartPanel();
  for (const ShortcutRow& row : kShortcuts) AddShortcut(this, row);
  // A word of farewell that draws nothing: a screen reader says it as it shows, as the window goes.
  farewell_ = new QLabel(this);
  farewell_->setObjectName(QStringLiteral("Farewell"));
  farewell_->setAccessibleName(Spoken(kHiddenToTray));
  SayWhenShown(farewell_);
  farewell_->setGeometry(0, 0, 1, 1);
  farewell_->hide();
  // Every other window of the game's is watched for its going.
  qApp->installEventFilter(this);
}

MainWindow::~MainWindow() = default;

std::vector<const char*> MainWindow::ControlNames() {
  std::vector<const char*> names;
  AddControlNames(names, kStartPanelButtons);
  AddControlNames(names, kPopupMenu);
  AddControlNames(names, kShortcuts);
  return names;
}

void MainWindow::BuildStartPanel() {
  newPanel_ = new QFrame(this);
  newPanel_->setObjectName(QStringLiteral("NewPanel"));
  newPanel_->setFrameStyle(QFrame::Panel | QFrame::Raised);
  newPanel_->setGeometry(0, 0, kClientWidth, kClientHeight);
  newPanel_->setAutoFillBackground(true);

  auto* label1 = new QLabel(QStringLiteral("難易度"), newPanel_);
  label1->setAccessibleName(Spoken(QT_TRANSLATE_NOOP("Vaxtorin", "難易度")));
  label1->setGeometry(24, 8, 36, 12);

  level_ = new LevelList(newPanel_);
  level_->setObjectName(QStringLiteral("Level"));
  label1->setBuddy(level_);  // screen readers read the list as labelled by it
  level_->setGeometry(24, 24, 153, 20);
  for (int item = 1; item <= kLevelCount; ++item) level_->addItem(QStringLiteral("Level %1").arg(item));
  level_->setCurrentIndex(0);

  QWidget* previous = level_;
  for (const ButtonRow& row : kStartPanelButtons) {
    QPushButton* button = AddButton(newPanel_, row, this);
    setTabOrder(previous, button);
    previous = button;
  }
  MakeBevel({16, 73, 169, 7}, newPanel_);
  MakeBevel({16, 113, 169, 7}, newPanel_);

  // The credit line, in the desktop's inactive-caption colour of the design: a faint text on the
  // theme's own face, readable on a dark one too.
  auto* label2 = new QLabel(QStringLiteral("© 2026 Vaxtorin Team"), newPanel_);
  label2->setGeometry(24, 200, 153, 12);
  QPalette inactiveCaption = label2->palette();
  inactiveCaption.setColor(QPalette::WindowText, ToQColor(FromWindowsColour(0xDBCDBF)));
  label2->setPalette(inactiveCaption);

  level_->setFocus();
}

QMenu* MainWindow::PopupMenu() {
  if (!popupMenu_) BuildPopupMenu();
  return popupMenu_;
}

void MainWindow::BuildPopupMenu() {
  popupMenu_ = new QMenu(this);
  popupMenu_->setObjectName(QStringLiteral("PopupMenu1"));
  AddMenuItems(popupMenu_, kPopupMenu, this);
  // Where the window's place on the screen is the compositor's secret, the menu and its submenu
  // open over the window, which is on the screen.
  if (CompositorPlacesWindows()) KeepMenuWithin(popupMenu_, this);
  TellMenuItemStates(popupMenu_, Spoken(kSubmenuWord));
  const auto item = [this](const char* name) { return popupMenu_->findChild<QAction*>(QString::fromUtf8(name)); };
  joshi_ = item("joshi");
  clear_ = item("Clear");
  nonClear_ = item("NonClear");
  migi_ = item("Migi");
  manaka_ = item("Manaka");
  hidari_ = item("Hidari");
  // What the window was told before its menu was made.
  ShowOptionsOnTheMenu();
}

bool MainWindow::StartPanelVisible() const { return !newPanel_->isHidden(); }

void MainWindow::SetStartPanelVisible(bool visible) {
  board_->SetCovered(visible);
  if (visible) {
    newPanel_->show();
    // Back to a control that shows the focus, where the keyboard goes on.
    level_->setFocus(Qt::OtherFocusReason);
    return;
  }
  newPanel_->hide();
  // During a game the keys go to the window itself, not to a hidden start-panel control.
  setFocus(Qt::OtherFocusReason);
}

void MainWindow::ShowCongratulation(const std::string& text) {
  // A screen reader calls the box by the count of the clear, which it says before the text.
  ShowApplicationMessage(QMessageBox::Information, QString(), text, SpokenMoveCount(board_->MoveText()));
}

void MainWindow::SetCaption(const std::string& caption) { vaxtorin::SetCaption(this, ToQString(caption)); }

bool MainWindow::AskYesNo(const std::string& text) { return vaxtorin::AskYesNo(this, text); }

int MainWindow::SelectedLevel() const { return level_->currentIndex(); }

void MainWindow::ShowOpacity(bool on, std::uint8_t level) {
  setWindowOpacity(on ? level / 255.0 : 1.0);
  transparencyShown_ = on;
  ShowOptionsOnTheMenu();
}

void MainWindow::ShowBossMode(bool on) {
  bossModeShown_ = on;
  ShowOptionsOnTheMenu();
}

void MainWindow::ShowOptionsOnTheMenu() {
  if (!popupMenu_) return;  // the menu takes them when it is made
  joshi_->setChecked(bossModeShown_);
  // A screen reader hears which transparency and which place of the count are in force; the menu
  // draws those items as before.
  SetInForce(clear_, transparencyShown_);
  SetInForce(nonClear_, !transparencyShown_);
  SetInForce(hidari_, alignmentShown_ == MoveCountAlignment::Left);
  SetInForce(manaka_, alignmentShown_ == MoveCountAlignment::Centre);
  SetInForce(migi_, alignmentShown_ == MoveCountAlignment::Right);
}

void MainWindow::ShowMoveCountAlignment(MoveCountAlignment alignment) {
  alignmentShown_ = alignment;
  ShowOptionsOnTheMenu();
  board_->SetMoveTextAlignment(alignment == MoveCountAlignment::Left     ? Qt::AlignLeft
                               : alignment == MoveCountAlignment::Centre ? Qt::AlignHCenter
                                                                         : Qt::AlignRight);
}

void MainWindow::HideMainWindow() {
  // Said as the window goes: the farewell shows, and the window hides once the accessibility bus has
  // passed that on. A screen reader says a notification whenever it comes to it, even after the
  // window has gone (a focus there it would drop, its window no longer active).
  farewell_->show();
  WaitForTheAccessibilityBus();
  hide();
  farewell_->hide();
}

void MainWindow::ShowMainWindowInFront() {
  show();

  raise();
  activateWindow();
}

void MainWindow::ShowError(const std::string& text) { vaxtorin::ShowError(text); }

void MainWindow::ShowPopupMenuAtCursor() {
  if (StartPanelVisible() || (popupMenu_ && popupMenu_->isVisible())) return;
  // Opened from the keyboard, it starts on its first item, which a screen reader says once it has
  // heard of the menu's window.
  PopupMenu()->popup(board_->CursorPoint());
  QMetaObject::invokeMethod(
      popupMenu_,
      [menu = popupMenu_] {
        if (menu->isVisible() && !menu->activeAction()) menu->setActiveAction(menu->actions().constFirst());
      },
      Qt::QueuedConnection);
}

void MainWindow::keyPressEvent(QKeyEvent* event) {
  // A key a start-panel control has (and ignored) comes here too: only the window's own counts.
  const QWidget* focused = QApplication::focusWidget();
  const bool own = focused == nullptr || focused == this;
  const bool menuKey = event->key() == Qt::Key_Menu ||
                       (event->key() == Qt::Key_F10 && event->modifiers() == Qt::ShiftModifier);
  if (menuKey && own) {
    ShowPopupMenuAtCursor();  // what a right click on the cell does
    event->accept();
    return;
  }
  if (own) emit FormKeyDown(ToKeyPress(*event));
  QWidget::keyPressEvent(event);
}

void MainWindow::contextMenuEvent(QContextMenuEvent* event) {
  if (event->reason() == QContextMenuEvent::Keyboard) ShowPopupMenuAtCursor();
  event->accept();
}

void MainWindow::focusInEvent(QFocusEvent* event) {
  QWidget::focusInEvent(event);
  // Back on the board (a game has started, a dialog or the menu has closed): the cursor's cell has the
  // focus a screen reader follows, told after Qt has told it the window has the focus.
  QMetaObject::invokeMethod(board_, &BoardPanel::ReportCursorFocus, Qt::QueuedConnection);
}

bool MainWindow::eventFilter(QObject* watched, QEvent* event) {
  if (event->type() == QEvent::Hide && watched != this && watched->isWidgetType() &&
      static_cast<QWidget*>(watched)->isWindow()) {
    QMetaObject::invokeMethod(this, &MainWindow::TakeTheKeyboardBack, Qt::QueuedConnection);
  }
  return QWidget::eventFilter(watched, event);
}

void MainWindow::TakeTheKeyboardBack() {
  if (!isVisible() || isMinimized() || QApplication::activeModalWidget() || QApplication::activePopupWidget()) return;
  if (QApplication::activeWindow() == this) return;
  // Another window of the game's that is showing (the help, the ranking, the administrator window)
  // takes the keyboard itself.
  for (const QWidget* other : QApplication::topLevelWidgets()) {
    if (other != this && other->isVisible() && other->windowType() != Qt::ToolTip) return;
  }
  // A file dialog whose name completer was open as it closed leaves the window with the keyboard's
  // input but not active to Qt, so that nothing reaches a screen reader: it is made active again.
#if QT_VERSION < QT_VERSION_CHECK(6, 5, 0)
  if (QGuiApplication::focusWindow() == windowHandle()) QApplication::setActiveWindow(this);
  else activateWindow();
#else
  activateWindow();
#endif
  // The focus goes back where it was (the button that opened a dialog, say), or where the keyboard goes on.
  const QWidget* last = focusWidget();
  if (last && last->isVisible()) return;
  if (StartPanelVisible()) level_->setFocus(Qt::ActiveWindowFocusReason);
  else setFocus(Qt::ActiveWindowFocusReason);
}

void MainWindow::closeEvent(QCloseEvent* event) {
  bool canClose = true;
  emit FormCloseQuery(canClose);
  if (!canClose) {
    event->ignore();
    return;
  }
  emit FormClose();
  event->accept();
  // The main window's close ends the program, whatever other window is open.
  QCoreApplication::quit();
}

}  // namespace vaxtorin
