// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Vaxtorin Team
// Every read or write of a scrambled file: the caller's block, its writes on disk, and a clean-up on every path.
#include "files/with_scrambled_file.h"

#include <vector>

#include "files/file_fixture.h"
#include "files/file_keys.h"

namespace vaxtorin {
namespace {

using namespace vaxtorin::testing;

// Follows WithScrambledFile through its order of steps: read the file, run the block on an
// IniFile, put the block's writes on disk, run the clean-up. Each failure test breaks one step and
// checks which later ones still happen. A failed read ends everything, an error in the block holds
// back neither the writes nor the clean-up, and a failed write skips the clean-up.
class WithScrambledFileTest : public StorageTest {};

TEST_F(WithScrambledFileTest, OnlyReadingAMissingFileGivesDefaultsAndLeavesNoFile) {
  int read = 0;
  WithScrambledFile(Path("Settings.ini"), [&](IniFile& ini) { read = ini.ReadInteger(kSection, "Level0", 1000); });
  EXPECT_EQ(read, 1000);
  EXPECT_FALSE(Exists(Path("Settings.ini")));
}

TEST_F(WithScrambledFileTest, WritesLeaveAScrambledFileThatTheNextAccessReads) {
  WithScrambledFile(Path("Settings.ini"), [&](IniFile& ini) {
    ini.WriteInteger(kSection, "Level2", 9);
    // Inside the block a read already sees the value just written.
    EXPECT_EQ(ini.ReadInteger(kSection, "Level2", 1000), 9);
  });
  // "[Vaxtorin]\r\nLevel2=9\r\n", each byte XORed with 0xA5.
  const std::string onDisk = "\xFE\xF3\xC4\xDD\xD1\xCA\xD7\xCC\xCB\xF8\xA8\xAF\xE9\xC0\xD3\xC0\xC9\x97\x98\x9C\xA8\xAF";
  // The expected bytes are spelled out, so this check does not lean on the Xor helper: '[' is
  // 0x5B, and 0x5B ^ 0xA5 = 0xFE.
  EXPECT_EQ(ReadBytes(Path("Settings.ini")), onDisk);
  WithScrambledFile(Path("Settings.ini"), [&](IniFile& ini) { EXPECT_EQ(ini.ReadInteger(kSection, "Level2", 1000), 9); });
  // An access that just reads must leave the same bytes behind.
  EXPECT_EQ(ReadBytes(Path("Settings.ini")), onDisk);
}

TEST_F(WithScrambledFileTest, AnErrorInTheBlockStillWritesThenRunsTheCleanupThenReachesTheCaller) {
  WriteBytes(Path("b.vxt"), Xor("[Vaxtorin]\r\nte=1\r\n"));
  // Holds the order of events. The clean-up adds the file's bytes as it finds them, so te=2 in its
  // entry proves that the write came first, although the block threw.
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
  const std::vector<std::string> expected = {"block", "cleanup sees " + Xor("[Vaxtorin]\r\nte=2\r\n")};
  EXPECT_EQ(steps, expected);
}

TEST_F(WithScrambledFileTest, AFileThatCannotBeReadEndsEverythingBeforeTheBlock) {
  WritePlain(Path("b.vxt"), "[Vaxtorin]\r\nte=1\r\n");
  ::chmod(Path("b.vxt").c_str(), 0200);
  // Mode 0200 allows writing but not reading. The block and the clean-up each throw a text of
  // their own, so if either ran, the message compared below would differ.
  const std::string error = ErrorWithoutRootRights([&] {
    WithScrambledFile(
        Path("b.vxt"), [](IniFile&) { throw StorageError("the block ran"); },
        [] { throw StorageError("the clean-up ran"); });
  });
  EXPECT_EQ(error, "ファイル " + Path("b.vxt") + " は開けません");
}

TEST_F(WithScrambledFileTest, WritesThatCannotBeMadeSkipTheCleanupAndReachTheCaller) {
  std::filesystem::create_directory(Path("readonly"));
  // The file has to be there before the folder turns read-only, since no entry can be added
  // afterwards.
  WritePlain(Path("readonly/b.vxt"), "[Vaxtorin]\r\nte=1\r\n");
  ::chmod(Path("readonly").c_str(), 0555);
  const std::string error = ErrorWithoutRootRights([&] {
    WithScrambledFile(
        Path("readonly/b.vxt"), [](IniFile& ini) { ini.WriteInteger(kSection, "te", 2); },
        [] { throw StorageError("the clean-up ran"); });
  });
  EXPECT_EQ(error, Path("readonly/b.vxt") + " に書き込めません");
  // A failed write leaves the old contents whole, with te still 1.
  EXPECT_EQ(ReadPlain(Path("readonly/b.vxt")), "[Vaxtorin]\r\nte=1\r\n");
}

}  // namespace
}  // namespace vaxtorin
