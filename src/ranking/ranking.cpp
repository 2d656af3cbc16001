// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Vaxtorin Team
// The best-score table.
#include "ranking/ranking.h"

#include "files/with_scrambled_file.h"
#include "base/levels.h"
#include "files/file_keys.h"

namespace vaxtorin {
namespace {

// The best score and its holder per level index in the files, "Level0".."Level7" and "Name0".."Name7"
// with seven levels (the no-level index's too, for boards without a level).
constexpr NumberedKey<std::int32_t> kBestMoves{"Level", 1000};
constexpr NumberedKey<const char*> kBestName{"Name", "名無しさん"};

// Row r shows level r's keys.
void FillRows(IniFile& ini, RankingWindow& window) {
  std::vector<std::string> names;
  for (int row = 1; row <= kLevelCount; ++row) {
    names.push_back(kBestMoves.Name(FileLevelIndex(row - 1)));
    names.push_back(kBestName.Name(FileLevelIndex(row - 1)));
  }
  ReadTogether(ini, names);
  for (int row = 1; row <= kLevelCount; ++row) {
    const std::int32_t index = FileLevelIndex(row - 1);
    window.SetMovesText(row, std::to_string(Read(ini, kBestMoves, index)) + "手");
    window.SetNameText(row, Read(ini, kBestName, index));
  }
}

}  // namespace

void RecordBestScore(const FileLocation& settingsFile, MoveCount moveCount, std::int32_t levelIndex,
                     NameQuestion& question) {
  WithScrambledFile(settingsFile, [&](IniFile& ini) {
    const std::int32_t best = Read(ini, kBestMoves, levelIndex);
    if (!(moveCount < best)) return;  // a tie keeps the holder
    if (const std::optional<std::string> name = question.AskName(kNamePrompt)) {
      Write(ini, kBestName, levelIndex, name->empty() ? kBestName.fallback : *name);
      Write(ini, kBestMoves, levelIndex, moveCount);
    } else {
      Write(ini, kBestMoves, levelIndex, moveCount);
      Write(ini, kBestName, levelIndex, kBestName.fallback);
    }
    ini.KeepWritesOnlyIf(kBestMoves.Name(levelIndex), kBestMoves.fallback,
                         [moveCount](std::int32_t stored) { return moveCount < stored; });
  });
}

void ShowRanking(const FileLocation& settingsFile, RankingWindow& window) {
  WithScrambledFile(settingsFile, [&](IniFile& ini) { FillRows(ini, window); }, [&] { window.ShowModal(); });
}

void ResetRanking(const FileLocation& settingsFile, RankingWindow& window) {
  if (!window.AskYesNo(kResetQuestion)) return;
  WithScrambledFile(settingsFile, [&](IniFile& ini) {
    for (int index = 0; index < kBestScoreIndexes; ++index) Write(ini, kBestName, index, kBestName.fallback);
    for (int index = 0; index < kBestScoreIndexes; ++index) Write(ini, kBestMoves, index, kBestMoves.fallback);
    FillRows(ini, window);
  });
}

}  // namespace vaxtorin
