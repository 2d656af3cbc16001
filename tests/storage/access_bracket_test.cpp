// The access bracket: unscramble, the caller's block, and a clean-up on every path.
#include "storage/access_bracket.h"

#include <vector>

#include "storage/storage_fixture.h"

namespace vaxtorin {
namespace {

using namespace vaxtorin::testing;

// Runs WithScrambledFile on files in the test's folder and then looks at the bytes left on disk,
// at which callbacks ran and at which error came out. Between them the cases stop the bracket at
// different points: with no file, after a normal write, in the block, before it and after it.
// Expected bytes are mostly built as Xor of the whole plain text, so a change in line ends or key
// order fails a test just as a wrong value does.
class AccessBracketTest : public StorageTest {};

TEST_F(AccessBracketTest, OnlyReadingAMissingFileGivesDefaultsAndLeavesNoFile) {
  int read = 0;
  WithScrambledFile(Path("Settings.ini"), [&](IniFile& ini) { read = ini.ReadInteger(kSection, "Level0", 1000); });
  EXPECT_EQ(read, 1000);
  EXPECT_FALSE(Exists(Path("Settings.ini")));
}

TEST_F(AccessBracketTest, WritesLeaveAScrambledFileThatTheNextBracketReads) {
  WithScrambledFile(Path("Settings.ini"), [&](IniFile& ini) {
    ini.WriteInteger(kSection, "Level2", 9);
    EXPECT_EQ(ini.ReadInteger(kSection, "Level2", 1000), 9);
  });
  EXPECT_EQ(ReadBytes(Path("Settings.ini")), Xor("[Vaxtorin]\r\nLevel2=9\r\n"));
  WithScrambledFile(Path("Settings.ini"), [&](IniFile& ini) { EXPECT_EQ(ini.ReadInteger(kSection, "Level2", 1000), 9); });
  EXPECT_EQ(ReadBytes(Path("Settings.ini")), Xor("[Vaxtorin]\r\nLevel2=9\r\n"));
}

TEST_F(AccessBracketTest, AnErrorInTheBlockStillScramblesThenRunsTheCleanupThenReachesTheCaller) {
  WriteBytes(Path("b.vxt"), Xor("[Vaxtorin]\r\nte=1\r\n"));
  std::vector<std::string> steps;
  try {
    WithScrambledFile(
        Path("b.vxt"),
        [&](IniFile& ini) {
          ini.WriteInteger(kSection, "te", 2);
          steps.push_back("block");
          throw StorageError("from the block");
        },
        [&] { steps.push_back("cleanup sees " + ReadBytes(Path("b.vxt"))); });
    FAIL() << "no error";
  } catch (const StorageError& error) {
    EXPECT_STREQ(error.what(), "from the block");
  }
  // The block changed te from 1 to 2 before it threw. The cleanup already reads the scrambled 2,
  // so the error neither drops the write nor lets the cleanup run first.
  const std::vector<std::string> expected = {"block", "cleanup sees " + Xor("[Vaxtorin]\r\nte=2\r\n")};
  EXPECT_EQ(steps, expected);
}

TEST_F(AccessBracketTest, AnErrorOfTheFirstUnscrambleRunsNothingElse) {
  ::setenv("TMPDIR", Path("missing/folder").c_str(), 1);
  WriteBytes(Path("b.vxt"), "bytes");
  bool ran = false;
  // Both callbacks set the same flag, so it stays false only if neither of them ran.
  EXPECT_THROW(WithScrambledFile(Path("b.vxt"), [&](IniFile&) { ran = true; }, [&] { ran = true; }), StorageError);
  EXPECT_FALSE(ran);
  EXPECT_EQ(ReadBytes(Path("b.vxt")), "bytes");
}

TEST_F(AccessBracketTest, AFailedRescrambleSkipsTheCleanupAndReachesTheCaller) {
  WriteBytes(Path("b.vxt"), Xor("[Vaxtorin]\r\n"));
  bool cleaned = false;
  try {
    // The block itself breaks TMPDIR, once the first unscramble has already succeeded, so the
    // failure falls on the way back.
    WithScrambledFile(
        Path("b.vxt"), [&](IniFile&) { ::setenv("TMPDIR", Path("missing/folder").c_str(), 1); },
        [&] { cleaned = true; });
    FAIL() << "no error";
  } catch (const StorageError& error) {
    EXPECT_NE(std::string(error.what()).find("ango.tmp を作成できません"), std::string::npos) << error.what();
  }
  EXPECT_FALSE(cleaned);
  EXPECT_EQ(ReadBytes(Path("b.vxt")), "[Vaxtorin]\r\n");  // plain, but whole
}

}  // namespace
}  // namespace vaxtorin
