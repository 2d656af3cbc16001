// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Vaxtorin Team
// The ranking window (RankWin): the best score and its holder for each level, and its two buttons.
#pragma once

#include <QDialog>
#include <array>
#include <string>

#include "ranking/ranking.h"

class QLabel;
class QPushButton;

namespace vaxtorin {

class QtRankingWindow : public QDialog, public RankingWindow {
  Q_OBJECT

 public:
  QtRankingWindow();

  // RankingWindow
  void SetMovesText(int row, const std::string& text) override;
  void SetNameText(int row, const std::string& text) override;
  // Centred on the desktop by its frame, each time.
  void ShowModal() override;
  void Close() override { close(); }
  bool AskYesNo(const std::string& text) override;

 signals:
  // "ランキングクリア" and "閉じる".
  void ClearClick();
  void CloseBtnClick();

 protected:
  void showEvent(QShowEvent* event) override;

 private:
  std::array<QLabel*, kLevelCount> names_{};
  std::array<QLabel*, kLevelCount> moves_{};
  QPushButton* closeBtn_ = nullptr;
  bool labelsFitted_ = false;
};

}  // namespace vaxtorin
