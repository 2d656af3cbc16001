// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Vaxtorin Team
// The ranking window (RankWin): the best score and its holder for each level, and its two buttons.
#pragma once

#include <QDialog>
#include <array>
#include <string>
#include <vector>

#include "ranking/ranking.h"
#include "base/levels.h"

class QLabel;
class QPushButton;

namespace vaxtorin {

class QtRankingWindow : public QDialog, public RankingWindow {
  Q_OBJECT

 public:
  QtRankingWindow();
  // The names of the controls that raise ControlUsed: its two buttons.
  static std::vector<const char*> ControlNames();

  // RankingWindow
  void SetMovesText(int row, const std::string& text) override;
  void SetNameText(int row, const std::string& text) override;
  // Centred on the desktop by its frame, each time.
  void ShowModal() override;
  void Close() override { close(); }
  bool AskYesNo(const std::string& text) override;

 signals:
  // "ランキングクリア" (Clear) or "閉じる" (CloseBtn).
  void ControlUsed(const char* control);

 protected:
  void showEvent(QShowEvent* event) override;

 private:
  std::array<QLabel*, kLevelCount> names_{};
  std::array<QLabel*, kLevelCount> moves_{};
  QPushButton* closeBtn_ = nullptr;
  bool labelsFitted_ = false;
};

}  // namespace vaxtorin
