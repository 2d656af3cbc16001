// The best-score table.
#include "storage/ranking.h"

#include "storage/access_bracket.h"

namespace vaxtorin {
namespace {

// Keeps the fewest moves and the holder's name per level under numbered keys of the settings file.
// Each public function does its file work in a callback given to WithScrambledFile. Showing fills
// the rows there and passes the modal showing as a separate callback; a reset writes first and
// then refills the rows the same way.
constexpr std::int32_t kStoredLevels = 8;  // the seven shown, and 7 for boards without a level

std::string LevelKey(std::int32_t index) { return "Level" + std::to_string(index); }
std::string NameKey(std::int32_t index) { return "Name" + std::to_string(index); }

// Row r shows the keys of index r - 1.
void FillRows(IniFile& ini, RankingView& view) {
  for (int row = 1; row <= kRankingRows; ++row) {
    view.SetMovesText(row, std::to_string(ini.ReadInteger(kSection, LevelKey(row - 1), kNoRecord)) + "手");
  }
  for (int row = 1; row <= kRankingRows; ++row) {
    view.SetNameText(row, ini.ReadString(kSection, NameKey(row - 1), kNoName));
  }
}

}  // namespace

void RecordBestScore(const FileLocation& settingsFile, MoveCount moveCount, std::int32_t levelIndex,
                     NameQuestion& question) {
  WithScrambledFile(settingsFile, [&](IniFile& ini) {
    // A level without an entry reads as kNoRecord, so a first score must be below that number to
    // count.
    const std::int32_t best = ini.ReadInteger(kSection, LevelKey(levelIndex), kNoRecord);
    if (!(moveCount < best)) return;  // a tie keeps the holder
    if (const std::optional<std::string> name = question.AskName(kNamePrompt)) {
      ini.WriteString(kSection, NameKey(levelIndex), name->empty() ? kNoName : *name);
      ini.WriteInteger(kSection, LevelKey(levelIndex), moveCount);
    } else {
      // Cancel does not discard the score: it is stored under kNoName, as with an empty name.
      ini.WriteInteger(kSection, LevelKey(levelIndex), moveCount);
      ini.WriteString(kSection, NameKey(levelIndex), kNoName);
    }
    // The comparison is strict here too: a stored 50 keeps out a new 50.
    ini.KeepWritesOnlyIf(LevelKey(levelIndex), kNoRecord, [moveCount](std::int32_t stored) { return moveCount < stored; });
  });
}

void ShowRanking(const FileLocation& settingsFile, RankingView& view) {
  WithScrambledFile(settingsFile, [&](IniFile& ini) { FillRows(ini, view); }, [&] { view.ShowModal(); });
}

void ResetRanking(const FileLocation& settingsFile, RankingView& view) {
  // Asked before the file is opened, so a No leaves it untouched.
  if (!view.AskYesNo(kResetQuestion)) return;
  WithScrambledFile(settingsFile, [&](IniFile& ini) {
    for (std::int32_t index = 0; index < kStoredLevels; ++index) ini.WriteString(kSection, NameKey(index), kNoName);
    for (std::int32_t index = 0; index < kStoredLevels; ++index) ini.WriteInteger(kSection, LevelKey(index), kNoRecord);
    // Must follow the writes, or the rows would show the old records.
    FillRows(ini, view);
  });
}

}  // namespace vaxtorin
