// The main window: the board's cells, the status bar, the start panel and the cells' popup menu.
#include "app/qt/main_window.h"

#include <QCloseEvent>
#include <QComboBox>
#include <QCoreApplication>
#include <QFileDialog>
#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QStatusBar>

#include "app/qt/cell_panel.h"
#include "app/qt/error_handler.h"
#include "app/qt/input_box.h"
#include "app/qt/program.h"
#include "app/qt/qt_support.h"
#include "options/qt/about_dialog.h"
#include "puzzle/qt/control_window.h"
#include "storage/program_dir.h"
#include "storage/qt/rank_window.h"

namespace vaxtorin {
namespace {

constexpr int kClientWidth = 201;
constexpr int kClientHeight = 219;
constexpr int kCellPitch = 40;
constexpr int kCellSize = 41;

QPushButton* MakeButton(const char* text, QRect geometry, QWidget* parent) {
  auto* button = new QPushButton(QString::fromUtf8(text), parent);
  button->setGeometry(geometry);
  button->setAutoDefault(false);
  return button;
}

// A divider drawn as the bottom line of its box.
void MakeBevel(QRect box, QWidget* parent) {
  auto* line = new QFrame(parent);
  line->setFrameStyle(QFrame::HLine | QFrame::Sunken);
  line->setGeometry(box.left(), box.bottom() - 1, box.width(), 2);
}

}  // namespace

MainWindow::MainWindow(Program& program, RandomSource& random)
    : QWidget(nullptr, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                           Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint),
      program_(program),
      ranking_(program),
      form_(program.state, MainFormParts{*this, *this, timer_, *this, random, *this, ranking_, *this,
                                         program.programDir}) {
  vaxtorin::SetCaption(this, QString::fromUtf8(kMainCaption));
  setFont(GameFont());
  setFixedSize(kClientWidth, kClientHeight);
  setFocusPolicy(Qt::ClickFocus);

  tim1_.setInterval(kRepaintDelayMs);
  connect(&tim1_, &QTimer::timeout, this, [this] { Guarded([this] { form_.Tim1Timer(); }); });

  BuildPopupMenu();

  // Created first so that the bottom row of cells, created next, covers its top pixel row.
  sbTe_ = new QStatusBar(this);
  sbTe_->setSizeGripEnabled(false);
  sbTe_->setGeometry(0, 200, kClientWidth, 19);
  movePanel_ = new QLabel(sbTe_);
  movePanel_->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
  sbTe_->addWidget(movePanel_, 1);

  for (int cell = 1; cell <= kCellCount; ++cell) {
    auto* panel = new CellPanel(cell, popupMenu_, this);
    const int row = (cell - 1) / kBoardWidth;
    const int column = (cell - 1) % kBoardWidth;
    panel->setGeometry(kCellPitch * column, kCellPitch * row, kCellSize, kCellSize);
    panel->SetColour(ToQColor(kUnlitColour));
    connect(panel, &CellPanel::clicked, this, [this](int n) { Guarded([this, n] { form_.PanelClick(n); }); });
    cells_[static_cast<std::size_t>(cell - 1)] = panel;
  }

  BuildStartPanel();
  // An error here is shown and the window is made all the same.
  Guarded([this] { form_.FormCreate(); });
}

MainWindow::~MainWindow() = default;

void MainWindow::BuildStartPanel() {
  newPanel_ = new QFrame(this);
  newPanel_->setFrameStyle(QFrame::Panel | QFrame::Raised);
  newPanel_->setGeometry(0, 0, kClientWidth, kClientHeight);
  newPanel_->setAutoFillBackground(true);

  auto* label1 = new QLabel(QStringLiteral("難易度"), newPanel_);
  label1->setGeometry(24, 8, 36, 12);

  level_ = new QComboBox(newPanel_);
  level_->setGeometry(24, 24, 153, 20);
  for (int item = 1; item <= 7; ++item) level_->addItem(QStringLiteral("Level %1").arg(item));
  level_->setCurrentIndex(0);

  newGameBtn_ = MakeButton("新規ゲーム開始", {24, 48, 153, 25}, newPanel_);
  MakeBevel({16, 73, 169, 7}, newPanel_);
  tuduki_ = MakeButton("続きから（ファイルを開く）", {24, 88, 153, 25}, newPanel_);
  MakeBevel({16, 113, 169, 7}, newPanel_);
  showRank_ = MakeButton("ランキングを見る", {24, 128, 153, 25}, newPanel_);
  showVer_ = MakeButton("バージョン情報", {24, 160, 153, 25}, newPanel_);

  auto* label2 = new QLabel(QStringLiteral("© 2026 Vaxtorin Team"), newPanel_);
  label2->setGeometry(24, 200, 153, 12);
  QPalette inactiveCaption = label2->palette();
  inactiveCaption.setColor(QPalette::WindowText, ToQColor(FromWindowsColour(0xDBCDBF)));
  label2->setPalette(inactiveCaption);

  setTabOrder(level_, newGameBtn_);
  setTabOrder(newGameBtn_, tuduki_);
  setTabOrder(tuduki_, showRank_);
  setTabOrder(showRank_, showVer_);
  level_->setFocus();

  connect(newGameBtn_, &QPushButton::clicked, this, [this] { Guarded([this] { form_.NewGameBtnClick(); }); });
  connect(tuduki_, &QPushButton::clicked, this, [this] { Guarded([this] { form_.TudukiClick(); }); });
  connect(showRank_, &QPushButton::clicked, this, [this] { Guarded([this] { form_.ShowRankClick(); }); });
  connect(showVer_, &QPushButton::clicked, this, [this] { Guarded([this] { form_.ShowVerClick(); }); });
}

void MainWindow::BuildPopupMenu() {
  popupMenu_ = new QMenu(this);
  auto add = [this](QMenu* menu, const char* caption, void (MainForm::*handler)()) {
    QAction* action = menu->addAction(QString::fromUtf8(caption));
    connect(action, &QAction::triggered, this, [this, handler] { Guarded([this, handler] { (form_.*handler)(); }); });
    return action;
  };
  add(popupMenu_, "新規ゲーム", &MainForm::Pat1Click);
  popupMenu_->addSeparator();
  add(popupMenu_, "盤面を呼び出し", &MainForm::LoadClick);
  add(popupMenu_, "盤面に名前を付けて保存", &MainForm::SaveClick);
  popupMenu_->addSeparator();
  QMenu* window1 = popupMenu_->addMenu(QStringLiteral("オプション"));
  joshi_ = window1->addAction(QStringLiteral("上司対策モード"));
  joshi_->setCheckable(true);
  connect(joshi_, &QAction::triggered, this, [this](bool flipped) {
    // A checkable action flips its own mark before it reports the click; the item must not
    // check itself, so the flip is undone and the handler decides.
    joshi_->setChecked(!flipped);
    Guarded([this] { form_.joshiClick(); });
  });
  window1->addSeparator();
  add(window1, "透明化", &MainForm::ClearClick);
  add(window1, "透明化解除", &MainForm::NonClearClick);
  add(window1, "透明度変更", &MainForm::ClearValueClick);
  window1->addSeparator();
  add(window1, "ステータスバーの右に手を表示", &MainForm::MigiClick);
  add(window1, "ステータスバーの中央に手を表示", &MainForm::ManakaClick);
  add(window1, "ステータスバーの左に手を表示", &MainForm::HidariClick);
  popupMenu_->addSeparator();
  add(popupMenu_, "ランキングを見る", &MainForm::RankClick);
  add(popupMenu_, "バージョン情報", &MainForm::About1Click);
  popupMenu_->addSeparator();
  add(popupMenu_, "終了", &MainForm::Exit1Click);
}

bool MainWindow::StartPanelVisible() const { return !newPanel_->isHidden(); }

void MainWindow::SetStartPanelVisible(bool visible) {
  if (visible) {
    newPanel_->show();
    return;
  }
  newPanel_->hide();
  // During a game the keys go to the window itself, not to a hidden start-panel control.
  setFocus(Qt::OtherFocusReason);
}

bool MainWindow::AskYesNo(const std::string& text) { return vaxtorin::AskYesNo(this, text); }

void MainWindow::ShowVersionDialog() { program_.about->exec(); }

int MainWindow::SelectedLevel() const { return level_->currentIndex(); }

void MainWindow::ShowCongratulation(const std::string& text) {
  ShowApplicationMessage(QMessageBox::Information, QString(), text);
}

std::optional<std::string> MainWindow::AskName(const std::string& prompt) {
  const std::optional<QString> name = InputBox::Ask(QString(), ToQString(prompt), 255);
  if (!name) return std::nullopt;
  return ToUtf8(*name);
}

namespace {

// The board file dialogs: Qt's own, since a desktop's native dialog may add an extension or check
// that the file exists.
std::optional<std::string> ChooseBoardFile(QWidget* owner, const std::string& initialDir, QFileDialog::AcceptMode mode) {
  QFileDialog dialog(owner, QString(), ToQString(initialDir), QStringLiteral("Vaxtorinファイル(*.vxt)"));
  dialog.setOption(QFileDialog::DontUseNativeDialog);
  dialog.setAcceptMode(mode);
  dialog.setFileMode(QFileDialog::AnyFile);
  dialog.setDefaultSuffix(QString());
  dialog.setWindowModality(Qt::ApplicationModal);
  if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return std::nullopt;
  return ToUtf8(dialog.selectedFiles().first());
}

}  // namespace

std::optional<std::string> MainWindow::ChooseFileToOpen(const std::string& initialDir) {
  return ChooseBoardFile(this, initialDir, QFileDialog::AcceptOpen);
}

std::optional<std::string> MainWindow::ChooseFileToSave(const std::string& initialDir) {
  return ChooseBoardFile(this, initialDir, QFileDialog::AcceptSave);
}

void RankingOfProgram::SetMovesText(int row, const std::string& text) { program_.rankWin->SetMovesText(row, text); }
void RankingOfProgram::SetNameText(int row, const std::string& text) { program_.rankWin->SetNameText(row, text); }
void RankingOfProgram::ShowModal() { program_.rankWin->ShowModal(); }
bool RankingOfProgram::AskYesNo(const std::string& text) { return program_.rankWin->AskYesNo(text); }

void MainWindow::SetCellColour(int cell, Rgb colour) { cellPanel(cell)->SetColour(ToQColor(colour)); }

void MainWindow::SetMoveText(const std::string& text) { movePanel_->setText(ToQString(text)); }

void MainWindow::SetCaption(const std::string& caption) { vaxtorin::SetCaption(this, ToQString(caption)); }

void MainWindow::ShowGeneratorMarks(const GeneratorMarks& marks) { program_.controlWindow->ShowMarks(marks); }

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

void MainWindow::closeEvent(QCloseEvent* event) {
  bool canClose = false;
  Guarded([&] { canClose = form_.FormCloseQuery(); });
  if (!canClose) {
    event->ignore();
    return;
  }
  Guarded([this] { form_.FormClose(); });
  event->accept();
  // The main window's close ends the program, whatever other window is open.
  QCoreApplication::quit();
}

}  // namespace vaxtorin
