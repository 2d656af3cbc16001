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
  explicit RankWindow(std::string settingsPath);

  // RankingView
  void SetMovesText(int row, const std::string& text) override;
  void SetNameText(int row, const std::string& text) override;
  void ShowModal() override { exec(); }
  bool AskYesNo(const std::string& text) override;

  void ClearClick();
  void CloseBtnClick() { close(); }

  QLabel* levelLabel(int row) const { return levels_[static_cast<std::size_t>(row - 1)]; }
  QLabel* nameLabel(int row) const { return names_[static_cast<std::size_t>(row - 1)]; }
  QLabel* movesLabel(int row) const { return moves_[static_cast<std::size_t>(row - 1)]; }
  QPushButton* clearButton() const { return clear_; }
  QPushButton* closeButton() const { return closeBtn_; }

 protected:
  void showEvent(QShowEvent* event) override;

 private:
  std::string settingsPath_;
  std::array<QLabel*, kRankingRows> levels_{};
  std::array<QLabel*, kRankingRows> names_{};
  std::array<QLabel*, kRankingRows> moves_{};
  QPushButton* clear_ = nullptr;
  QPushButton* closeBtn_ = nullptr;
};

}  // namespace vaxtorin
