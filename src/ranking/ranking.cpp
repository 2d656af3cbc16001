// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Vaxtorin Team
// The best-score table.
#include "ranking/ranking.h"

#include "files/with_scrambled_file.h"
#include "base/levels.h"
#include "files/file_keys.h"

namespace vaxtorin {
namespace {

using keys::kBestMoves;
using keys::kBestName;

// Row r shows the keys of index r - 1.
void FillRows(IniFile& ini, RankingWindow& window) {
  for (int row = 1; row <= kLevelCount; ++row) window.SetMovesText(row, std::to_string(Read(ini, kBestMoves, row - 1)) + "手");
  for (int row = 1; row <= kLevelCount; ++row) window.SetNameText(row, Read(ini, kBestName, row - 1));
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
    for (int index = 0; index < keys::kBestScoreIndexes; ++index) Write(ini, kBestName, index, kBestName.fallback);
    for (int index = 0; index < keys::kBestScoreIndexes; ++index) Write(ini, kBestMoves, index, kBestMoves.fallback);
    FillRows(ini, window);
  });
}

}  // namespace vaxtorin
