// The ranking window.
#include "storage/qt/rank_window.h"

#include <QFrame>
#include <QLabel>
#include <QPushButton>

#include "ui/conversions.h"
#include "ui/guarded.h"
#include "ui/message_boxes.h"
#include "ui/window_look.h"

namespace vaxtorin {

// Builds a fixed-size modal dialog with three labels per level and two buttons, then changes the
// name and moves labels through the row setters. The clear button hands this window to
// ResetRanking as its view, so the question and the refilled rows come back through AskYesNo,
// SetMovesText and SetNameText. Rows count from 1, the label arrays from 0.
RankWindow::RankWindow(FileLocation settingsFile)
    : QDialog(nullptr, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                           Qt::WindowCloseButtonHint),
      settingsFile_(std::move(settingsFile)) {
  setObjectName(QStringLiteral("RankWin"));
  SetCaption(this, QStringLiteral("ランキング"));
  setFont(GameFont());
  setFixedSize(169, 337);
  setModal(true);

  auto* panel = new QFrame(this);
  panel->setFrameStyle(QFrame::Panel | QFrame::Sunken);
  panel->setGeometry(8, 8, 153, 289);
  for (int row = 1; row <= kRankingRows; ++row) {
    // Rows are 40 pixels apart: row 3 has top 80, so its level label is at 88 and its name at 104.
    const int top = 40 * (row - 1);
    auto* level = new QLabel(QStringLiteral("Level%1").arg(row), panel);
    level->setObjectName(QStringLiteral("Level%1").arg(row));
    level->setGeometry(8, 8 + top, 33, 12);
    level->adjustSize();
    auto* name = new QLabel(QStringLiteral("Gamer"), panel);
    name->setObjectName(QStringLiteral("Name%1").arg(row));
    name->move(16, 24 + top);
    auto* moves = new QLabel(QStringLiteral("100手"), panel);
    moves->setObjectName(QStringLiteral("Te%1").arg(row));
    moves->move(112, 24 + top);
    // The panel owns the labels as their Qt parent; the arrays only point to them.
    names_[static_cast<std::size_t>(row - 1)] = name;
    moves_[static_cast<std::size_t>(row - 1)] = moves;
  }

  clear_ = new QPushButton(QStringLiteral("ランキングクリア"), this);
  clear_->setObjectName(QStringLiteral("Clear"));
  clear_->setGeometry(8, 304, 97, 25);
  // Push buttons in a QDialog are auto-default unless told otherwise, and Enter could then press
  // this one.
  clear_->setAutoDefault(false);
  closeBtn_ = new QPushButton(QStringLiteral("閉じる"), this);
  closeBtn_->setObjectName(QStringLiteral("CloseBtn"));
  closeBtn_->setGeometry(104, 304, 57, 25);
  closeBtn_->setAutoDefault(false);
  GuardedConnect(clear_, &QPushButton::clicked, this, [this] { ClearClick(); });
  GuardedConnect(closeBtn_, &QPushButton::clicked, this, [this] { CloseBtnClick(); });
}

void RankWindow::SetMovesText(int row, const std::string& text) {
  // The row must be from 1 to kRankingRows.
  QLabel* label = moves_[static_cast<std::size_t>(row - 1)];
  label->setText(ToQString(text));
  // No layout manages the label, so it must be resized by hand or a longer text would be cut off.
  label->adjustSize();
}

void RankWindow::SetNameText(int row, const std::string& text) {
  QLabel* label = names_[static_cast<std::size_t>(row - 1)];
  label->setText(ToQString(text));
  label->adjustSize();
}

// The qualified name is needed because this member hides the free function.
bool RankWindow::AskYesNo(const std::string& text) { return vaxtorin::AskYesNo(this, text); }

void RankWindow::ClearClick() { ResetRanking(settingsFile_, *this); }

void RankWindow::showEvent(QShowEvent* event) {
  QDialog::showEvent(event);
  // Set at each showing, so the keyboard starts on the close button even if the clear button had
  // the focus last.
  closeBtn_->setFocus();
}

}  // namespace vaxtorin
