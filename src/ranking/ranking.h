// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Vaxtorin Team
// The best-score table: the fewest presses and the holder's name per level, kept in the settings file,
// and the ranking window that shows it (one row per level).
#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "base/on_first_use.h"
#include "base/spoken_text.h"
#include "files/file_location.h"
#include "game/board.h"
#include "game/crossings.h"

namespace vaxtorin {

inline constexpr const char* kNamePrompt = QT_TRANSLATE_NOOP("Vaxtorin", "最高手数です！名前を入力してください");
// The name stored for a record without one: the same in the file in every language; a screen reader
// is told its translation.
inline constexpr const char* kNoName = QT_TRANSLATE_NOOP("Vaxtorin", "名無しさん");
inline constexpr const char* kResetQuestion = QT_TRANSLATE_NOOP("Vaxtorin", "ランキングがクリアされます。\r\nよろしいですか？");

// Asks for the record holder's name; nothing on Cancel.
class NameQuestion {
 public:
  virtual ~NameQuestion() = default;
  virtual std::optional<std::string> AskName(const std::string& prompt) = 0;
};

// The ranking window (RankWin).
class RankingWindow {
 public:
  virtual ~RankingWindow() = default;
  // Row 1 to kLevelCount.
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
void ShowRanking(const FileLocation& settingsFile, RankingWindow& window);
// After a Yes, every level's record goes back to none.
void ResetRanking(const FileLocation& settingsFile, RankingWindow& window);

// The ranking's handlers: the menu's and the start panel's "ランキングを見る", the window's buttons,
// and the record after a clear.
class RankingHandlers final : public BestScores {
 public:
  RankingHandlers(FileLocation settingsFile, OnFirstUse<RankingWindow>& window, NameQuestion& names)
      : settingsFile_(std::move(settingsFile)), window_(window), names_(names) {}
  // "ランキングを見る", from the menu or the start panel.
  void Show() { ShowRanking(settingsFile_, *window_); }
  // The ranking window's "ランキングクリア": every record back to none after a Yes.
  void ResetAfterYes() { ResetRanking(settingsFile_, *window_); }
  // "閉じる".
  void Close() { window_->Close(); }
  // BestScores
  void RecordBestScore(MoveCount moveCount, std::int32_t levelIndex) override {
    vaxtorin::RecordBestScore(settingsFile_, moveCount, levelIndex, names_);
  }

 private:
  FileLocation settingsFile_;
  OnFirstUse<RankingWindow>& window_;
  NameQuestion& names_;
};

}  // namespace vaxtorin
