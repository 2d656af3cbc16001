// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Vaxtorin Team
// The ranking window.
#include "ranking/qt/ranking_window.h"

#include <QFrame>
#include <QLabel>
#include <QPushButton>
#include <algorithm>

#include "ui/accessible_roles.h"
#include "ui/centring.h"
#include "ui/control_table.h"
#include "ui/conversions.h"
#include "ui/message_boxes.h"
#include "ui/spoken.h"
#include "ui/window_look.h"

namespace vaxtorin {
namespace {

// One row of 40 pixels per level in the panel, and the buttons under it: seven levels make the
// designed 169 × 337 window.
constexpr int kRowHeight = 40;
constexpr QRect kPanel{8, 8, 153, 9 + kRowHeight * kLevelCount};
constexpr int kButtonTop = kPanel.bottom() + 8;
constexpr int kMovesLeft = 112;
constexpr QSize kWindowSize{169, kButtonTop + 33};

constexpr ButtonRow kButtons[] = {
    {"Clear", QT_TRANSLATE_NOOP("Vaxtorin", "ランキングクリア"), {8, kButtonTop, 97, 25}},
    {"CloseBtn", QT_TRANSLATE_NOOP("Vaxtorin", "閉じる"), {104, kButtonTop, 57, 25}},
};
constexpr const ButtonRow& kCloseBtn = kButtons[1];

}  // namespace

QtRankingWindow::QtRankingWindow()
    : QDialog(nullptr, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                           Qt::WindowCloseButtonHint) {
  setObjectName(QStringLiteral("RankWin"));
  SetCaption(this, QStringLiteral("ランキング"));
  setAccessibleName(Spoken(QT_TRANSLATE_NOOP("Vaxtorin", "ランキング")));
  setFont(GameFont());
  setFixedSize(kWindowSize);
  setModal(true);
  ReadWholeWhenShown(this);

  auto* panel = new QFrame(this);
  panel->setFrameStyle(QFrame::Panel | QFrame::Sunken);
  panel->setObjectName(QStringLiteral("Panel1"));
  panel->setGeometry(kPanel);
  for (int row = 1; row <= kLevelCount; ++row) {
    const int top = kRowHeight * (row - 1);
    auto* level = new QLabel(QStringLiteral("Level%1").arg(row), panel);
    level->setObjectName(QStringLiteral("Level%1").arg(row));
    level->setGeometry(8, 8 + top, 33, 12);  // fitted to its text when the window is first shown
    auto* name = new QLabel(QStringLiteral("Gamer"), panel);
    name->setObjectName(QStringLiteral("Name%1").arg(row));
    name->move(16, 24 + top);
    auto* moves = new QLabel(QStringLiteral("100手"), panel);
    moves->setObjectName(QStringLiteral("Te%1").arg(row));
    moves->move(kMovesLeft, 24 + top);
    names_[static_cast<std::size_t>(row - 1)] = name;
    moves_[static_cast<std::size_t>(row - 1)] = moves;
  }

  for (const ButtonRow& row : kButtons) {
    QPushButton* button = AddButton(this, row, this);
    button->setAutoDefault(true);  // Return presses the button that has the focus
    if (&row == &kCloseBtn) closeBtn_ = button;  // it holds the focus when the window opens
  }
  closeBtn_->setDefault(true);
}

std::vector<const char*> QtRankingWindow::ControlNames() {
  std::vector<const char*> names;
  AddControlNames(names, kButtons);
  return names;
}

void QtRankingWindow::ShowModal() {
  CentreByFrameWhenShown(this);
  exec();
}

void QtRankingWindow::SetMovesText(int row, const std::string& text) {
  QLabel* label = moves_[static_cast<std::size_t>(row - 1)];
  label->setText(ToQString(text));
  // "12手", a level's fewest moves: "12 moves" in English.
  const QString suffix = QStringLiteral("手");
  if (label->text().endsWith(suffix)) {
    label->setAccessibleName(QCoreApplication::translate("Vaxtorin", "%1手").arg(label->text().chopped(suffix.size())));
  }
  label->adjustSize();
  // A count wider than its place ("1000手" in a wide font) moves left until it ends at the panel's
  // inner edge, instead of losing its last character under the edge.
  const int room = label->parentWidget()->contentsRect().right() + 1;
  label->move(std::min(kMovesLeft, room - label->width()), label->y());
}

void QtRankingWindow::SetNameText(int row, const std::string& text) {
  QLabel* label = names_[static_cast<std::size_t>(row - 1)];
  label->setText(ToQString(text));
  // A player's name is told as it is; the name of a record without one, in the desktop's language.
  label->setAccessibleName(text == kNoName ? Spoken(kNoName) : QString());
  label->adjustSize();
}

bool QtRankingWindow::AskYesNo(const std::string& text) { return vaxtorin::AskYesNo(this, text); }

void QtRankingWindow::showEvent(QShowEvent* event) {
  // Measuring text loads fonts: done when the window is first shown, not at start-up.
  if (!labelsFitted_) {
    for (int row = 1; row <= kLevelCount; ++row) findChild<QLabel*>(QStringLiteral("Level%1").arg(row))->adjustSize();
    labelsFitted_ = true;
  }
  QDialog::showEvent(event);
  closeBtn_->setFocus();
}

}  // namespace vaxtorin
