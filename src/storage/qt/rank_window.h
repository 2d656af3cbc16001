// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Vaxtorin Team
// The ranking window: the best score and its holder for each of the seven levels.
#pragma once

#include <QDialog>
#include <array>
#include <string>

#include "storage/ranking.h"

class QLabel;
class QPushButton;

namespace vaxtorin {

class RankWindow : public QDialog, public RankingView {
  Q_OBJECT

 public:
  RankWindow();
  // The handlers that the window's buttons run from now on.
  void SetHandlers(RankWinHandlers& handlers) { handlers_ = &handlers; }

  // RankingView
  void SetMovesText(int row, const std::string& text) override;
  void SetNameText(int row, const std::string& text) override;
  // Centred on the desktop by its frame, each time.
  void ShowModal() override;
  void Close() override { close(); }
  bool AskYesNo(const std::string& text) override;

 protected:
  void showEvent(QShowEvent* event) override;

 private:
  RankWinHandlers* handlers_ = nullptr;
  std::array<QLabel*, kRankingRows> names_{};
  std::array<QLabel*, kRankingRows> moves_{};
  QPushButton* closeBtn_ = nullptr;
  bool labelsFitted_ = false;
};

}  // namespace vaxtorin
