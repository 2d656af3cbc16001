// The ranking window.
#include "storage/qt/rank_window.h"

#include <QFrame>
#include <QLabel>
#include <QPushButton>

#include "app/qt/error_handler.h"
#include "app/qt/qt_support.h"

namespace vaxtorin {

RankWindow::RankWindow(std::string settingsPath)
    : QDialog(nullptr, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                           Qt::WindowCloseButtonHint),
      settingsPath_(std::move(settingsPath)) {
  SetCaption(this, QStringLiteral("ランキング"));
  setFont(GameFont());
  setFixedSize(169, 337);
  setModal(true);

  auto* panel = new QFrame(this);
  panel->setFrameStyle(QFrame::Panel | QFrame::Sunken);
  panel->setGeometry(8, 8, 153, 289);
  for (int row = 1; row <= kRankingRows; ++row) {
    const int top = 40 * (row - 1);
    auto* level = new QLabel(QStringLiteral("Level%1").arg(row), panel);
    level->setGeometry(8, 8 + top, 33, 12);
    level->adjustSize();
    auto* name = new QLabel(QStringLiteral("Gamer"), panel);
    name->move(16, 24 + top);
    auto* moves = new QLabel(QStringLiteral("100手"), panel);
    moves->move(112, 24 + top);
    levels_[static_cast<std::size_t>(row - 1)] = level;
    names_[static_cast<std::size_t>(row - 1)] = name;
    moves_[static_cast<std::size_t>(row - 1)] = moves;
  }

  clear_ = new QPushButton(QStringLiteral("ランキングクリア"), this);
  clear_->setGeometry(8, 304, 97, 25);
  clear_->setAutoDefault(false);
  closeBtn_ = new QPushButton(QStringLiteral("閉じる"), this);
  closeBtn_->setGeometry(104, 304, 57, 25);
  closeBtn_->setAutoDefault(false);
  connect(clear_, &QPushButton::clicked, this, [this] { Guarded([this] { ClearClick(); }); });
  connect(closeBtn_, &QPushButton::clicked, this, [this] { CloseBtnClick(); });
}

void RankWindow::SetMovesText(int row, const std::string& text) {
  movesLabel(row)->setText(ToQString(text));
  movesLabel(row)->adjustSize();
}

void RankWindow::SetNameText(int row, const std::string& text) {
  nameLabel(row)->setText(ToQString(text));
  nameLabel(row)->adjustSize();
}

bool RankWindow::AskYesNo(const std::string& text) { return vaxtorin::AskYesNo(this, text); }

void RankWindow::ClearClick() { ResetRanking(settingsPath_, *this); }

void RankWindow::showEvent(QShowEvent* event) {
  QDialog::showEvent(event);
  closeBtn_->setFocus();
}

}  // namespace vaxtorin
