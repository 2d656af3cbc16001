// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Vaxtorin Team
// The best-score table: when a clear is recorded, what the ranking window shows, and its reset.
#include "ranking/ranking.h"

#include <set>

#include "fakes.h"
#include "files/with_scrambled_file.h"
#include "files/cp932.h"
#include "files/counting_text.h"
#include "files/file_fixture.h"
#include "files/file_keys.h"
#include "base/levels.h"

namespace vaxtorin {
namespace {

using namespace vaxtorin::testing;

class RankingTest : public StorageTest {
 protected:
  std::string settings() const { return Path("Settings.ini"); }
  // The file's plain text in UTF-8.
  std::string Plain() const { return Exists(settings()) ? Cp932ToUtf8(Xor(ReadBytes(settings()))) : "(no file)"; }
};

// The files know a board without a level as 7 whatever the number of levels; a level past the
// seventh takes an index after it, so no level's record is the no-level one.
TEST(LevelIndexesTest, EveryLevelHasAnIndexOfItsOwnApartFromTheNoLevelOne) {
  EXPECT_EQ(kNoLevel, 7);
  const std::pair<int, std::int32_t> cases[] = {{0, 0}, {6, 6}, {7, 8}, {8, 9}};
  for (const auto& [level, index] : cases) EXPECT_EQ(FileLevelIndex(level), index) << "level " << level;
  std::set<std::int32_t> taken{kNoLevel};
  for (int level = 0; level < kLevelCount; ++level) {
    EXPECT_TRUE(taken.insert(FileLevelIndex(level)).second) << "level " << level;
    EXPECT_LT(FileLevelIndex(level), kBestScoreIndexes) << "a reset must reach level " << level;
  }
}

TEST_F(RankingTest, BestScoreCases) {
  struct Case {
    const char* name;
    const char* before;  // plain file content, or nullptr for no file
    MoveCount moves;
    std::int32_t level;
    std::optional<std::string> answer;
    bool asks;
    const char* after;
  };
  const std::string ann = "[Vaxtorin]\r\nLevel2=10\r\nName2=Ann\r\n";
  const Case cases[] = {
      {"first record", nullptr, 999, 0, "Bo", true, "[Vaxtorin]\r\nName0=Bo\r\nLevel0=999\r\n"},
      {"1000 or more asks nothing", nullptr, 1000, 0, "Bo", false, "(no file)"},
      {"a tie asks nothing", ann.c_str(), 10, 2, "Bo", false, ann.c_str()},
      {"worse asks nothing", ann.c_str(), 11, 2, "Bo", false, ann.c_str()},
      {"one fewer replaces both", ann.c_str(), 9, 2, "Bo", true, "[Vaxtorin]\r\nLevel2=9\r\nName2=Bo\r\n"},
      {"cancel stores the best without a name", nullptr, 5, 3, std::nullopt, true,
       "[Vaxtorin]\r\nLevel3=5\r\nName3=名無しさん\r\n"},
      {"an empty name is no name", nullptr, 5, 1, "", true, "[Vaxtorin]\r\nName1=名無しさん\r\nLevel1=5\r\n"},
      {"blanks are stored as typed", nullptr, 5, 1, "   ", true, "[Vaxtorin]\r\nName1=   \r\nLevel1=5\r\n"},
      {"a board without a level", nullptr, 3, 7, "Cy", true, "[Vaxtorin]\r\nName7=Cy\r\nLevel7=3\r\n"},
      {"any index a board brings", nullptr, -4, -3, "Di", true, "[Vaxtorin]\r\nName-3=Di\r\nLevel-3=-4\r\n"},
      {"characters outside cp932", nullptr, 5, 0, "Zoë😀", true, "[Vaxtorin]\r\nName0=Zo??\r\nLevel0=5\r\n"},
  };
  for (const Case& c : cases) {
    std::filesystem::remove(settings());
    if (c.before) WriteBytes(settings(), Xor(c.before));
    FakeNameQuestion question;
    question.answer = c.answer;
    question.whileOpen = [&] {
      EXPECT_EQ(Exists(settings()) ? ReadBytes(settings()) : "(no file)", c.before ? Xor(c.before) : "(no file)")
          << c.name << ": scrambled and unchanged on disk while asking";
    };
    RecordBestScore(settings(), c.moves, c.level, question);
    EXPECT_EQ(question.prompts.size(), c.asks ? 1U : 0U) << c.name;
    if (c.asks) {
      EXPECT_EQ(question.prompts[0], "最高手数です！名前を入力してください") << c.name;
    }
    EXPECT_EQ(Plain(), c.after) << c.name;
  }
}

// Two copies of the game clear the same level: the one whose name box closes last stores its score
// only if it is still better than what the file holds by then.
TEST_F(RankingTest, AScoreIsComparedAgainWithTheFileWhenItIsStored) {
  struct Case {
    const char* name;
    MoveCount other;  // what the other copy stored while this one asked for a name
    const char* after;
  };
  const Case cases[] = {
      {"the other is better: it stays", 3, "[Vaxtorin]\r\nName0=PlayerB\r\nLevel0=3\r\n"},
      {"the other is equal: it stays", 5, "[Vaxtorin]\r\nName0=PlayerB\r\nLevel0=5\r\n"},
      {"the other is worse: this one replaces it", 7, "[Vaxtorin]\r\nName0=PlayerA\r\nLevel0=5\r\n"},
  };
  for (const Case& c : cases) {
    std::filesystem::remove(settings());
    FakeNameQuestion question;
    question.answer = "PlayerA";
    question.whileOpen = [&] {
      WithScrambledFile(settings(), [&](IniFile& ini) {
        ini.WriteString(kSection, "Name0", "PlayerB");
        ini.WriteInteger(kSection, "Level0", c.other);
      });
    };
    RecordBestScore(settings(), 5, 0, question);
    EXPECT_EQ(question.prompts.size(), 1U) << c.name;
    EXPECT_EQ(Plain(), c.after) << c.name;
  }
}

TEST_F(RankingTest, TheWindowShowsDefaultsWithoutAFileAndRowOneIsIndexZero) {
  FakeRankingWindow view;
  view.whileShown = [&] { EXPECT_FALSE(Exists(settings())); };
  ShowRanking(settings(), view);
  EXPECT_EQ(view.shown, 1);
  for (int row = 1; row <= kLevelCount; ++row) {
    EXPECT_EQ(view.moves[static_cast<std::size_t>(row - 1)], "1000手") << row;
    EXPECT_EQ(view.names[static_cast<std::size_t>(row - 1)], "名無しさん") << row;
  }
  EXPECT_FALSE(Exists(settings()));

  WriteBytes(settings(), Xor("[Vaxtorin]\r\nLevel0=3\r\nName0=First\r\nLevel6=44\r\nName6=Seventh\r\nLevel7=1\r\n"));
  view.whileShown = [&] { EXPECT_EQ(ReadBytes(settings()).front(), Xor("[").front()) << "scrambled while open"; };
  ShowRanking(settings(), view);
  EXPECT_EQ(view.moves[0], "3手");
  EXPECT_EQ(view.names[0], "First");
  EXPECT_EQ(view.moves[6], "44手");
  EXPECT_EQ(view.names[6], "Seventh");

  // Every row shows its own level's record, never the no-level one, whatever the number of levels.
  std::string records = "[Vaxtorin]\r\nLevel7=1\r\nName7=NoLevel\r\n";
  for (int level = 0; level < kLevelCount; ++level) {
    records += "Level" + std::to_string(FileLevelIndex(level)) + "=" + std::to_string(100 + level) + "\r\n";
  }
  WriteBytes(settings(), Xor(records));
  view.whileShown = {};
  ShowRanking(settings(), view);
  for (int row = 1; row <= kLevelCount; ++row) {
    EXPECT_EQ(view.moves[static_cast<std::size_t>(row - 1)], std::to_string(100 + row - 1) + "手") << row;
    EXPECT_EQ(view.names[static_cast<std::size_t>(row - 1)], "名無しさん") << row;
  }
}

TEST_F(RankingTest, ResetAnsweredNoChangesNothingAndYesWritesEveryIndexsTwoKeys) {
  FakeRankingWindow view;
  view.answerYes = false;
  ResetRanking(settings(), view);
  EXPECT_EQ(view.questions, std::vector<std::string>{"ランキングがクリアされます。\r\nよろしいですか？"});
  EXPECT_FALSE(Exists(settings()));
  EXPECT_EQ(view.moves[0], "");

  WriteBytes(settings(), Xor("[Vaxtorin]\r\nLevel0=3\r\nName0=First\r\nAlpha=1\r\n"));
  view.answerYes = true;
  ResetRanking(settings(), view);
  // The names of indexes 1 on, then their counts: 0 to 7 with seven levels (the last the no-level one).
  std::string names, counts;
  for (int index = 1; index < kBestScoreIndexes; ++index) {
    names += "Name" + std::to_string(index) + "=名無しさん\r\n";
    counts += "Level" + std::to_string(index) + "=1000\r\n";
  }
  EXPECT_EQ(Plain(), "[Vaxtorin]\r\nLevel0=1000\r\nName0=名無しさん\r\nAlpha=1\r\n" + names + counts);
  EXPECT_EQ(view.moves[0], "1000手");
  EXPECT_EQ(view.names[0], "名無しさん");
  EXPECT_EQ(view.shown, 0);

  std::filesystem::remove(settings());
  ResetRanking(settings(), view);
  EXPECT_TRUE(Exists(settings()));
}

// The window's sixteen keys are read in one pass over the file, and a clear's record in one pass to
// read the best score and one to write it with the file's best read again on the way.
TEST_F(RankingTest, EachAccessReadsItsKeysInOnePass) {
  std::string plain = "[Vaxtorin]\r\n";
  while (plain.size() < (1 << 20)) plain += "Filler" + std::to_string(plain.size()) + "=" + std::string(100, 'x') + "\r\n";
  plain += "Level0=30\r\nName0=Ann\r\n";
  WriteBytes(settings(), Xor(plain));
  const long long size = static_cast<long long>(plain.size());
  const std::optional<long long> before = BytesReadByProcess();
  if (!before) GTEST_SKIP() << "the kernel tells no bytes read (/proc/self/io)";
  FakeRankingWindow view;
  ShowRanking(settings(), view);
  const long long shown = *BytesReadByProcess() - *before;
  EXPECT_EQ(view.moves[0], "30手");
  EXPECT_EQ(view.names[0], "Ann");
  EXPECT_GE(shown, size);
  EXPECT_LT(shown, size + (1 << 16)) << "one pass, and a little of /proc";

  FakeNameQuestion question;
  question.answer = "Bo";
  const long long beforeRecord = *BytesReadByProcess();
  RecordBestScore(settings(), 20, 0, question);
  const long long recorded = *BytesReadByProcess() - beforeRecord;
  EXPECT_GE(recorded, 2 * size);
  EXPECT_LT(recorded, 2 * size + (1 << 16)) << "a pass to read, a pass to write, and a little of /proc";
  EXPECT_TRUE(Plain().ends_with("Level0=20\r\nName0=Bo\r\n")) << Plain().substr(Plain().size() - 40);
}

}  // namespace
}  // namespace vaxtorin
