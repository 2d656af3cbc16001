// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Vaxtorin Team
// The best-score table: the fewest presses and the holder's name per level, kept in the settings file.
#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "puzzle/board.h"
#include "storage/file_location.h"

namespace vaxtorin {

// The ranking window shows one row per level.
inline constexpr int kRankingRows = kLevelCount;
inline constexpr const char* kNamePrompt = "最高手数です！名前を入力してください";
inline constexpr const char* kResetQuestion = "ランキングがクリアされます。\r\nよろしいですか？";

// Asks for the record holder's name; nothing on Cancel.
class NameQuestion {
 public:
  virtual ~NameQuestion() = default;
  virtual std::optional<std::string> AskName(const std::string& prompt) = 0;
};

// The ranking window.
class RankingView {
 public:
  virtual ~RankingView() = default;
  // Row 1 to 7.
  virtual void SetMovesText(int row, const std::string& text) = 0;
  virtual void SetNameText(int row, const std::string& text) = 0;
  virtual void ShowModal() = 0;
  // Ends the modal showing.
  virtual void Close() = 0;
  // A Yes/No question with a blank title, modal to the ranking window; true on Yes.
  virtual bool AskYesNo(const std::string& text) = 0;
};

// After a clear: a count below the level's best asks for a name and stores both. The count is
// compared again with the file's record when it is written: another copy of the game may have
// stored a better or equal one while the name box was open, and then this one stores nothing.
void RecordBestScore(const FileLocation& settingsFile, MoveCount moveCount, std::int32_t levelIndex,
                     NameQuestion& question);
// Fills the ranking window from the file and shows it; the file is closed before the window opens.
void ShowRanking(const FileLocation& settingsFile, RankingView& view);
// The reset button: after a Yes, every level's record goes back to none.
void ResetRanking(const FileLocation& settingsFile, RankingView& view);

// The ranking window's handlers.
class RankWinHandlers {
 public:
  RankWinHandlers(FileLocation settingsFile, RankingView& view) : settingsFile_(std::move(settingsFile)), view_(view) {}
  // "ランキングクリア": the ranking reset after a Yes (not transparency, nor a cleared board).
  void ClearClick() { ResetRanking(settingsFile_, view_); }
  // "閉じる".
  void CloseBtnClick() { view_.Close(); }

 private:
  FileLocation settingsFile_;
  RankingView& view_;
};

}  // namespace vaxtorin
