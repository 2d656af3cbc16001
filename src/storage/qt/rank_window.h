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
  explicit RankWindow(FileLocation settingsFile);

  // RankingView
  void SetMovesText(int row, const std::string& text) override;
  void SetNameText(int row, const std::string& text) override;
  void ShowModal() override { exec(); }
  bool AskYesNo(const std::string& text) override;

  void ClearClick();
  void CloseBtnClick() { close(); }

 protected:
  void showEvent(QShowEvent* event) override;

 private:
  FileLocation settingsFile_;
  std::array<QLabel*, kRankingRows> names_{};
  std::array<QLabel*, kRankingRows> moves_{};
  QPushButton* clear_ = nullptr;
  QPushButton* closeBtn_ = nullptr;
};

}  // namespace vaxtorin
