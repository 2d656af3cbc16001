// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Vaxtorin Team
// The main window: the board's cells, the status bar, the start panel and the cells' popup menu.
#include "app/qt/main_window.h"

#include <QApplication>
#include <algorithm>
#include <QCloseEvent>
#include <QComboBox>
#include <QContextMenuEvent>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QKeyEvent>
#include <QLabel>
#include <QMenu>
#include <QMessageBox>
#include <QPushButton>
#include <QStatusBar>
#include <QStyledItemDelegate>

#include "app/qt/cell_panel.h"
#include "options/qt/qt_key_press.h"
#include "puzzle/cell_colours.h"
#include "ui/centring.h"
#include "ui/control_table.h"
#include "ui/conversions.h"
#include "ui/guarded.h"
#include "ui/input_box.h"
#include "ui/message_boxes.h"
#include "ui/window_look.h"

namespace vaxtorin {
namespace {

constexpr int kClientWidth = 201;
constexpr int kClientHeight = 219;
constexpr int kCellPitch = 40;
constexpr int kCellSize = 41;
// The move count keeps this far from the status bar's ends.
constexpr int kMoveTextMargin = 4;

using H = MainWindowHandlers;

// The start panel's buttons, top to bottom (the level list sits above them).
constexpr ButtonRow<H> kStartPanelButtons[] = {
    {"NewGameBtn", "新規ゲーム開始", {24, 48, 153, 25}, &H::NewGameBtnClick},
    {"Tuduki", "続きから（ファイルを開く）", {24, 88, 153, 25}, &H::TudukiClick},
    {"ShowRank", "ランキングを見る", {24, 128, 153, 25}, &H::ShowRankClick},
    {"ShowVer", "バージョン情報", {24, 160, 153, 25}, &H::ShowVerClick},
};

// The cells' popup menu, top to bottom.
using enum MenuRowKind;
constexpr MenuRow<H> kPopupMenu[] = {
    {Item, "NerGame", "新規ゲーム", &H::Pat1Click},
    {Separator, "N11"},
    {Item, "Load", "盤面を呼び出し", &H::LoadClick},
    {Item, "Save", "盤面に名前を付けて保存", &H::SaveClick},
    {Separator, "N2"},
    {Submenu, "Window1", "オプション"},
    {CheckItem, "joshi", "上司対策モード", &H::joshiClick},
    {Separator, "N4"},
    {Item, "Clear", "透明化", &H::ClearClick},
    {Item, "NonClear", "透明化解除", &H::NonClearClick},
    {Item, "ClearValue", "透明度変更", &H::ClearValueClick},
    {Separator, "N7"},
    {Item, "Migi", "ステータスバーの右に手を表示", &H::MigiClick},
    {Item, "Manaka", "ステータスバーの中央に手を表示", &H::ManakaClick},
    {Item, "Hidari", "ステータスバーの左に手を表示", &H::HidariClick},
    {EndSubmenu},
    {Separator, "N1"},
    {Item, "Rank", "ランキングを見る", &H::RankClick},
    {Item, "About1", "バージョン情報", &H::About1Click},
    {Separator, "N3"},
    {Item, "Exit1", "終了", &H::Exit1Click},
};

// Keys that work wherever the focus is in the window.
const ShortcutRow<H> kShortcuts[] = {
    {"Help", QKeySequence::HelpContents, &H::HelpClick},  // F1
};

// A divider drawn as the bottom line of its box.
void MakeBevel(QRect box, QWidget* parent) {
  auto* line = new QFrame(parent);
  line->setFrameStyle(QFrame::HLine | QFrame::Sunken);
  line->setGeometry(box.left(), box.bottom() - 1, box.width(), 2);
}

// The board file dialogs: Qt's own, since a desktop's native dialog may add an extension of its own.
// The open dialog takes only a file that exists. The save dialog checks the name the file will really
// have, `finalName` of the one chosen, and asks before that file is replaced. They open in the
// player's home folder while the data folder does not exist yet (its first write makes it).
class BoardFileDialog : public QFileDialog {
 public:
  BoardFileDialog(QWidget* owner, const QString& folder, AcceptMode mode,
                  std::function<std::string(const std::string&)> finalName)
      : QFileDialog(owner, QString(), folder, QStringLiteral("Vaxtorinファイル(*.vxt)")), finalName_(std::move(finalName)) {
    setOption(QFileDialog::DontUseNativeDialog);
    setOption(QFileDialog::DontConfirmOverwrite);  // asked here, of the name the file will have
    setAcceptMode(mode);
    setFileMode(mode == AcceptOpen ? QFileDialog::ExistingFile : QFileDialog::AnyFile);
    setDefaultSuffix(QString());
    setWindowModality(Qt::ApplicationModal);
  }

  std::optional<std::string> Run() {
    if (exec() != QDialog::Accepted || selectedFiles().isEmpty()) return std::nullopt;
    const std::string chosen = ToUtf8(selectedFiles().first());
    return finalName_ ? finalName_(chosen) : chosen;
  }

 protected:
  void accept() override {
    const QStringList chosen = selectedFiles();
    if (acceptMode() == AcceptSave && finalName_ && !chosen.isEmpty() && !QFileInfo(chosen.first()).isDir()) {
      const QFileInfo file(ToQString(finalName_(ToUtf8(chosen.first()))));
      if (file.exists() || file.isSymLink()) {
        QMessageBox question(QMessageBox::Warning, QString(),
                             QFileDialog::tr("%1 already exists.\nDo you want to replace it?").arg(file.fileName()),
                             QMessageBox::Yes | QMessageBox::No, this);
        SetCaption(&question, QString());
        question.setDefaultButton(QMessageBox::No);
        CentreByFrameWhenShown(&question);
        if (question.exec() != QMessageBox::Yes) return;
      }
    }
    QFileDialog::accept();
  }

 private:
  std::function<std::string(const std::string&)> finalName_;
};

QString StartingFolder(const std::string& initialDir) {
  return QDir(ToQString(initialDir)).exists() ? ToQString(initialDir) : QDir::homePath();
}

// The level list's items are this high, as laid out.
constexpr int kListItemHeight = 12;

class ListItemDelegate : public QStyledItemDelegate {
 public:
  ListItemDelegate(int height, QObject* parent) : QStyledItemDelegate(parent), height_(height) {}
  QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override {
    return {QStyledItemDelegate::sizeHint(option, index).width(), height_};
  }

 private:
  int height_;
};

// The level list. Its drop-down list is made when it first opens, not at start-up.
class LevelList : public QComboBox {
 public:
  using QComboBox::QComboBox;
  void showPopup() override {
    if (!itemsLaidOut_) setItemDelegate(new ListItemDelegate(kListItemHeight, this));
    itemsLaidOut_ = true;
    QComboBox::showPopup();
  }

 private:
  bool itemsLaidOut_ = false;
};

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

  BuildPopupMenu();

  // Made first so that the bottom row of cells, made next, covers its top pixel row.
  auto* sbTe = new QStatusBar(this);
  sbTe->setObjectName(QStringLiteral("sbTe"));
  sbTe->setSizeGripEnabled(false);
  sbTe->setGeometry(0, 200, kClientWidth, 19);
  movePanel_ = new QLabel(sbTe);
  movePanel_->setObjectName(QStringLiteral("Panel0"));
  movePanel_->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
  movePanel_->setContentsMargins(kMoveTextMargin, 0, kMoveTextMargin, 0);
  sbTe->addWidget(movePanel_, 1);

  for (int cell = 1; cell <= kCellCount; ++cell) {
    auto* panel = new CellPanel(cell, popupMenu_, this);
    panel->setObjectName(QStringLiteral("Panel%1").arg(cell));
    const int row = (cell - 1) / kBoardWidth;
    const int column = (cell - 1) % kBoardWidth;
    panel->setGeometry(kCellPitch * column, kCellPitch * row, kCellSize, kCellSize);
    panel->SetColour(ToQColor(kUnlitColour));
    GuardedConnect(panel, &CellPanel::clicked, this, [this](int clicked) {
      if (handlers_) handlers_->PanelClick(clicked);
    });
    cells_[static_cast<std::size_t>(cell - 1)] = panel;
  }

  BuildStartPanel();
  for (const ShortcutRow<H>& row : kShortcuts) AddShortcut(this, row, handlers_);
}

MainWindow::~MainWindow() = default;

void MainWindow::BuildStartPanel() {
  newPanel_ = new QFrame(this);
  newPanel_->setObjectName(QStringLiteral("NewPanel"));
  newPanel_->setFrameStyle(QFrame::Panel | QFrame::Raised);
  newPanel_->setGeometry(0, 0, kClientWidth, kClientHeight);
  newPanel_->setAutoFillBackground(true);

  auto* label1 = new QLabel(QStringLiteral("難易度"), newPanel_);
  label1->setGeometry(24, 8, 36, 12);

  level_ = new LevelList(newPanel_);
  level_->setObjectName(QStringLiteral("Level"));
  label1->setBuddy(level_);  // screen readers read the list as labelled by it
  level_->setGeometry(24, 24, 153, 20);
  for (int item = 1; item <= 7; ++item) level_->addItem(QStringLiteral("Level %1").arg(item));
  level_->setCurrentIndex(0);

  QWidget* previous = level_;
  for (const ButtonRow<H>& row : kStartPanelButtons) {
    QPushButton* button = AddButton(newPanel_, row, handlers_);
    setTabOrder(previous, button);
    previous = button;
  }
  MakeBevel({16, 73, 169, 7}, newPanel_);
  MakeBevel({16, 113, 169, 7}, newPanel_);

  auto* label2 = new QLabel(QStringLiteral("© 2026 Vaxtorin Team"), newPanel_);
  label2->setGeometry(24, 200, 153, 12);
  QPalette inactiveCaption = label2->palette();
  inactiveCaption.setColor(QPalette::WindowText, ToQColor(FromWindowsColour(0xDBCDBF)));
  label2->setPalette(inactiveCaption);

  level_->setFocus();
}

void MainWindow::BuildPopupMenu() {
  popupMenu_ = new QMenu(this);
  popupMenu_->setObjectName(QStringLiteral("PopupMenu1"));
  AddMenuItems(popupMenu_, kPopupMenu, handlers_);
  joshi_ = popupMenu_->findChild<QAction*>(QStringLiteral("joshi"));
}

bool MainWindow::StartPanelVisible() const { return !newPanel_->isHidden(); }

void MainWindow::SetStartPanelVisible(bool visible) {
  for (CellPanel* cell : cells_) cell->SetCovered(visible);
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

bool MainWindow::AskYesNo(const std::string& text) { return vaxtorin::AskYesNo(this, text); }

int MainWindow::SelectedLevel() const { return level_->currentIndex(); }

void MainWindow::ShowCongratulation(const std::string& text) {
  ShowApplicationMessage(QMessageBox::Information, QString(), text);
}

std::optional<std::string> MainWindow::AskName(const std::string& prompt) {
  const std::optional<QString> name = InputBox::Ask(QString(), ToQString(prompt), 255);
  if (!name) return std::nullopt;
  return ToUtf8(*name);
}

bool MainWindow::AskPassword(const std::string& caption, const std::string& prompt,
                             const std::function<bool(const std::string&)>& check) {
  return InputBox::AskPassword(ToQString(caption), ToQString(prompt), check);
}

std::optional<std::string> MainWindow::ChooseFileToOpen(const std::string& initialDir) {
  return BoardFileDialog(this, StartingFolder(initialDir), QFileDialog::AcceptOpen, {}).Run();
}

std::optional<std::string> MainWindow::ChooseFileToSave(const std::string& initialDir,
                                                        const std::function<std::string(const std::string&)>& finalName) {
  return BoardFileDialog(this, StartingFolder(initialDir), QFileDialog::AcceptSave, finalName).Run();
}

void MainWindow::SetCellColour(int cell, Rgb colour) {
  cells_[static_cast<std::size_t>(cell - 1)]->SetColour(ToQColor(colour));
}

void MainWindow::SetMoveText(const std::string& text) { movePanel_->setText(ToQString(text)); }

void MainWindow::SetCellLit(int cell, bool lit) { cells_[static_cast<std::size_t>(cell - 1)]->SetLit(lit); }

void MainWindow::ShowCursor(std::optional<int> cell) {
  for (CellPanel* panel : cells_) panel->SetCursor(cell == panel->cell());
  // The cursor is the focus a screen reader follows.
  if (cell && QApplication::focusWidget() == this) cells_[static_cast<std::size_t>(*cell - 1)]->ReportFocus();
}

void MainWindow::ShowPopupMenuAtCursor() {
  if (StartPanelVisible() || popupMenu_->isVisible()) return;
  const auto shown = std::find_if(cells_.begin(), cells_.end(), [](const CellPanel* cell) { return cell->cursorShown(); });
  const CellPanel* at = shown != cells_.end() ? *shown : cells_[(kCellCount - 1) / 2];
  popupMenu_->popup(at->mapToGlobal(at->rect().center()));
}

void MainWindow::SetCaption(const std::string& caption) { vaxtorin::SetCaption(this, ToQString(caption)); }

void MainWindow::SetAlphaBlend(bool on) {
  if (alphaBlend_ == on) return;
  alphaBlend_ = on;
  ApplyOpacity();
}

void MainWindow::SetAlphaBlendValue(std::uint8_t value) {
  if (alphaBlendValue_ == value) return;
  alphaBlendValue_ = value;
  ApplyOpacity();
}

void MainWindow::ApplyOpacity() { setWindowOpacity(alphaBlend_ ? alphaBlendValue_ / 255.0 : 1.0); }

bool MainWindow::BossMode() const { return joshi_->isChecked(); }

void MainWindow::SetBossMode(bool on) { joshi_->setChecked(on); }

MoveCountAlignment MainWindow::StatusAlignment() const {
  const Qt::Alignment horizontal = movePanel_->alignment() & Qt::AlignHorizontal_Mask;
  if (horizontal & Qt::AlignLeft) return MoveCountAlignment::Left;
  if (horizontal & Qt::AlignHCenter) return MoveCountAlignment::Centre;
  return MoveCountAlignment::Right;
}

void MainWindow::SetStatusAlignment(MoveCountAlignment alignment) {
  const Qt::Alignment horizontal = alignment == MoveCountAlignment::Left     ? Qt::AlignLeft
                                   : alignment == MoveCountAlignment::Centre ? Qt::AlignHCenter
                                                                             : Qt::AlignRight;
  movePanel_->setAlignment(horizontal | Qt::AlignVCenter);
}

void MainWindow::ShowMainWindowInFront() {
  show();
  raise();
  activateWindow();
}

void MainWindow::ShowError(const std::string& text) { vaxtorin::ShowError(text); }

void MainWindow::keyPressEvent(QKeyEvent* event) {
  // A key a start-panel control has (and ignored) comes here too: only the window's own counts.
  const QWidget* focused = QApplication::focusWidget();
  const bool menuKey = event->key() == Qt::Key_Menu ||
                       (event->key() == Qt::Key_F10 && event->modifiers() == Qt::ShiftModifier);
  if (menuKey && (focused == nullptr || focused == this)) {
    ShowPopupMenuAtCursor();  // what a right click on the cell does
    event->accept();
    return;
  }
  if (handlers_ && (focused == nullptr || focused == this)) {
    const KeyPress press = ToKeyPress(*event);
    Guarded([&] { handlers_->FormKeyDown(press); });
    Guarded([&] { handlers_->FormKeyPress(press); });
  }
  QWidget::keyPressEvent(event);
}

void MainWindow::contextMenuEvent(QContextMenuEvent* event) {
  if (event->reason() == QContextMenuEvent::Keyboard) ShowPopupMenuAtCursor();
  event->accept();
}

void MainWindow::focusInEvent(QFocusEvent* event) {
  QWidget::focusInEvent(event);
  // Back on the board (a dialog has closed, say): a screen reader hears where the cursor is.
  for (CellPanel* cell : cells_) {
    if (cell->cursorShown()) cell->ReportFocus();
  }
}

void MainWindow::closeEvent(QCloseEvent* event) {
  bool canClose = true;
  if (handlers_) Guarded([&] { canClose = handlers_->FormCloseQuery(); });
  if (!canClose) {
    event->ignore();
    return;
  }
  if (handlers_) Guarded([this] { handlers_->FormClose(); });
  event->accept();
  // The main window's close ends the program, whatever other window is open.
  QCoreApplication::quit();
}

}  // namespace vaxtorin
