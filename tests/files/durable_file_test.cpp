// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Vaxtorin Team
// Files that are never lost: every failed system call, killed writers, two writers at once,
// read-only folders and files, links, file systems without unnamed files or modes, and what stands
// at a file's path.
#include <fcntl.h>
#include <signal.h>
#include <sys/file.h>
#include <sys/mount.h>
#include <sys/stat.h>
#include <sys/wait.h>

#include <cstdint>
#include <functional>
#include <set>

#include "files/faulty_file_system.h"
#include "files/atomic_file.h"
#include "boards/board_file.h"
#include "files/player_lock.h"
#include "files/file_fixture.h"
#include "files/with_scrambled_file.h"
#include "files/file_keys.h"
#include "game/game_state.h"

namespace vaxtorin {
namespace {

using namespace vaxtorin::testing;
using Kind = FaultyFileSystem::Kind;

constexpr auto kOwnerOnly = std::filesystem::perms::owner_read | std::filesystem::perms::owner_write;

// The three ways a new version reaches its place: unnamed and linked by its descriptor; unnamed and
// copied to a named file where the descriptor cannot be linked; named from the start.
const std::pair<const char*, Kind> kKinds[] = {
    {"unnamed", Kind{}},
    {"unnamed, copied", Kind{.linkByDescriptor = false}},
    {"named", Kind{.unnamedFiles = false}},
};

class DurableFileTest : public StorageTest {
 protected:
  std::string path() const { return Path("s.ini"); }
  FileLocation file() const { return Located(path()); }
};

// One read or write of a file, run with each system call failing in turn.
struct Scenario {
  const char* name;
  std::optional<std::string> before;   // plain text, or no file
  std::vector<std::string> afterwards; // what a completed run leaves, then what else may stand on disk
  std::function<void(IniFile&)> block;
};

TEST_F(DurableFileTest, EveryFailedCallLeavesTheOldOrTheNewVersionAndTheErrorText) {
  // Longer than one read block and one write block, so that reads and writes come in several calls.
  const std::string junk = "Junk=" + std::string(150000, 'j') + "\r\n";
  const std::string old = "[Vaxtorin]\r\n" + junk + "Level0=5\r\nName0=Ann\r\n";
  const auto with = [&](const std::string& level, const std::string& name) {
    return "[Vaxtorin]\r\n" + junk + "Level0=" + level + "\r\nName0=" + name + "\r\n";
  };
  std::int32_t level = 0;
  std::string name;
  const Scenario scenarios[] = {
      {"read", old, {old},
       [&](IniFile& ini) {
         level = ini.ReadInteger(kSection, "Level0", 0);
         name = ini.ReadString(kSection, "Name0", "");
       }},
      {"one write", old, {with("4", "Ann"), old}, [](IniFile& ini) { ini.WriteInteger(kSection, "Level0", 4); }},
      {"two writes, one replacement", old, {with("3", "Bo"), old},
       [](IniFile& ini) {
         ini.WriteInteger(kSection, "Level0", 3);
         ini.WriteString(kSection, "Name0", "Bo");
       }},
      {"two replacements", old, {with("2", "Cy"), with("2", "Ann"), old},
       [](IniFile& ini) {
         ini.WriteInteger(kSection, "Level0", 2);
         ini.ReadInteger(kSection, "Level0", 0);
         ini.WriteString(kSection, "Name0", "Cy");
       }},
      {"a new file", std::nullopt, {"[Vaxtorin]\r\nLevel0=1\r\n", "(none)"},
       [](IniFile& ini) { ini.WriteInteger(kSection, "Level0", 1); }},
  };
  const std::set<std::string> errors = {path() + " に書き込めません", "ファイル " + path() + " を作成できません",
                                        "ファイル " + path() + " は開けません"};
  const std::pair<FaultyFileSystem::Fault, int> faults[] = {{FaultyFileSystem::Fault::Error, EIO},
                                                            {FaultyFileSystem::Fault::Error, ENOSPC},
                                                            {FaultyFileSystem::Fault::Error, EACCES},
                                                            {FaultyFileSystem::Fault::ShortWrite, 0}};
  int runs = 0;
  for (const auto& [kindName, kind] : kKinds) {
    for (const Scenario& s : scenarios) {
      for (const auto& [fault, error] : faults) {
        for (int failAt = 1;; ++failAt) {
          std::filesystem::remove(path());
          if (s.before) WritePlain(path(), *s.before);
          level = 0;
          name.clear();
          FaultyFileSystem fs(failAt, fault, error, kind);
          std::string raised;
          try {
            WithScrambledFile(file(), s.block, {}, fs);
          } catch (const StorageError& e) {
            raised = e.what();
          }
          const std::string where = std::string(kindName) + ", " + s.name + ", call " + std::to_string(failAt) + " (" +
                                    fs.hit() + ", errno " + std::to_string(error) + ")";
          ++runs;
          const std::string onDisk = Exists(path()) ? ReadPlain(path()) : "(none)";
          if (raised.empty()) {
            EXPECT_EQ(onDisk, s.afterwards.front()) << where;
            if (std::string(s.name) == "read") {
              EXPECT_EQ(std::pair(level, name), std::pair(5, std::string("Ann"))) << where;
            }
          } else {
            EXPECT_TRUE(errors.contains(raised)) << where << ": " << raised;
            EXPECT_NE(std::find(s.afterwards.begin(), s.afterwards.end(), onDisk), s.afterwards.end()) << where;
          }
          // A temporary file is left only when its own removal failed: the new version, private to
          // the player, or the old one that the new version was exchanged with, as it was; the next
          // write on a file system without unnamed files removes it.
          std::vector<std::string> names = FolderNames(dir_);
          // (A later replacement in the same block may have removed it already.)
          if (fs.hit().starts_with("unlink .vaxtorin-") && !names.empty() && names.front() != "s.ini") {
            ASSERT_EQ(names.front(), fs.hit().substr(7)) << where;
            EXPECT_TRUE(IsTemporaryName(names.front())) << where;
            EXPECT_TRUE(std::filesystem::status(Path(names.front())).permissions() == kOwnerOnly ||
                        (raised.empty() && s.before &&
                         std::find(s.afterwards.begin(), s.afterwards.end(), ReadPlain(Path(names.front()))) !=
                             s.afterwards.end()))
                << where;
            names.erase(names.begin());
          }
          EXPECT_TRUE(names.empty() || names == std::vector<std::string>{"s.ini"}) << where;
          FaultyFileSystem named(0, FaultyFileSystem::Fault::Error, 0, Kind{.unnamedFiles = false});
          WithScrambledFile(file(), [](IniFile& ini) { ini.WriteInteger(kSection, "After", 1); }, {}, named);
          EXPECT_EQ(FolderNames(dir_), std::vector<std::string>{"s.ini"}) << where;
          if (!fs.passedTheChosenCall()) break;  // the run made every call it makes
        }
      }
    }
  }
  EXPECT_GT(runs, 300);
}

// The plain text of the crash test's file when its writer got to `generation`.
std::string Generation(const std::string& junk, long generation) {
  return "[Vaxtorin]\r\n" + junk + "Gen=" + std::to_string(generation) + "\r\n";
}

TEST_F(DurableFileTest, AWriterKilledAtAnyMomentLeavesAWholeVersion) {
  const std::string junk = "Junk=" + std::string(4 << 20, 'j') + "\r\n";
  for (const auto& [kindName, kind] : kKinds) {
    WritePlain(path(), Generation(junk, 0));
    for (int delayMs : {0, 2, 5, 9, 14, 23, 37, 61}) {
      const pid_t child = ::fork();
      if (child == 0) {
        try {
          FaultyFileSystem fs(0, FaultyFileSystem::Fault::Error, 0, kind);
          for (long generation = 1;; ++generation) {
            WithScrambledFile(
                file(), [&](IniFile& ini) { ini.WriteInteger(kSection, "Gen", static_cast<std::int32_t>(generation)); }, {}, fs);
          }
        } catch (...) {
          ::_exit(1);
        }
      }
      ::usleep(static_cast<useconds_t>(delayMs * 1000));
      ::kill(child, SIGKILL);
      int status = 0;
      ::waitpid(child, &status, 0);
      const std::string where = std::string(kindName) + ", killed after " + std::to_string(delayMs) + " ms";
      ASSERT_TRUE(WIFSIGNALED(status)) << where << ": the writer stopped by itself";

      const std::string plain = ReadPlain(path());
      const auto at = plain.rfind("Gen=");
      ASSERT_NE(at, std::string::npos) << where;
      EXPECT_EQ(plain, Generation(junk, std::atol(plain.c_str() + at + 4))) << where;
      // The next run of its kind reads it and writes over it, and removes whatever the killed one
      // left: a version killed while it was written, or in the instant between its name and its place.
      FaultyFileSystem fs(0, FaultyFileSystem::Fault::Error, 0, kind);
      WithScrambledFile(file(), [](IniFile& ini) { ini.WriteInteger(kSection, "Gen", 0); }, {}, fs);
      EXPECT_EQ(ReadPlain(path()), Generation(junk, 0)) << where;
      EXPECT_EQ(FolderNames(dir_), std::vector<std::string>{"s.ini"}) << where;
    }
  }
}

TEST_F(DurableFileTest, TwoWritersAtOnceKeepEveryKeyOfBoth) {
  constexpr int kKeys = 40;
  std::vector<pid_t> children;
  for (const char* prefix : {"A", "B"}) {
    const pid_t child = ::fork();
    if (child == 0) {
      try {
        for (int i = 0; i < kKeys; ++i) {
          WithScrambledFile(file(), [&](IniFile& ini) {
            ini.WriteInteger(kSection, prefix + std::to_string(i), i);
            ini.WriteInteger(kSection, "Last", i);  // a key both write
          });
        }
      } catch (...) {
        ::_exit(1);
      }
      ::_exit(0);
    }
    children.push_back(child);
  }
  for (pid_t child : children) {
    int status = 0;
    ::waitpid(child, &status, 0);
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << "a writer failed";
  }
  const std::string plain = ReadPlain(path());
  for (const char* prefix : {"A", "B"}) {
    for (int i = 0; i < kKeys; ++i) {
      const std::string line = "\r\n" + std::string(prefix) + std::to_string(i) + "=" + std::to_string(i) + "\r\n";
      const auto first = plain.find(line);
      EXPECT_NE(first, std::string::npos) << line;
      EXPECT_EQ(plain.find(line, first + 1), std::string::npos) << "twice: " << line;
    }
  }
  const auto last = plain.find("\r\nLast=");
  EXPECT_NE(last, std::string::npos);
  EXPECT_EQ(plain.find("\r\nLast=", last + 1), std::string::npos);
}

TEST_F(DurableFileTest, ReadingWritesNothingAndWorksInAReadOnlyFolder) {
  const std::string folder = Path("program");
  std::filesystem::create_directory(folder);
  const std::string settings = folder + "/Settings.ini";
  WritePlain(settings, "[Vaxtorin]\r\nAlpha=1\r\nAlphaBlend=120\r\njoshi=1\r\nStatus=1\r\n");
  // An old modification time: any write would set it to now.
  const timespec old[2] = {{1, 0}, {1, 0}};
  ASSERT_EQ(::utimensat(AT_FDCWD, settings.c_str(), old, 0), 0);
  ::chmod(settings.c_str(), 0444);
  ::chmod(folder.c_str(), 0555);
  struct stat before {};
  ASSERT_EQ(::stat(settings.c_str(), &before), 0);

  const std::string error = ErrorWithoutRootRights([&] {
    std::string alphaBlend;
    WithScrambledFile(settings, [&](IniFile& ini) { alphaBlend = ini.ReadString(kSection, "AlphaBlend", ""); });
    if (alphaBlend != "120") {
      throw StorageError("wrong values");
    }
  });
  EXPECT_EQ(error, "");
  struct stat after {};
  ASSERT_EQ(::stat(settings.c_str(), &after), 0);
  EXPECT_EQ(after.st_ino, before.st_ino);
  EXPECT_EQ(after.st_mtim.tv_nsec, before.st_mtim.tv_nsec);
  EXPECT_EQ(after.st_mtim.tv_sec, before.st_mtim.tv_sec);
  EXPECT_EQ(after.st_ctim.tv_nsec, before.st_ctim.tv_nsec);
  EXPECT_EQ(FolderNames(folder), std::vector<std::string>{"Settings.ini"});
}

TEST_F(DurableFileTest, AFileThePlayerCannotWriteIsRefusedAsAShellWouldAndKeptAsItIs) {
  const std::string board = Path("board.vxt");
  for (const std::string& target : {board, path()}) {
    WritePlain(target, "[Vaxtorin]\r\nte=1\r\n");
    ::chmod(target.c_str(), 0444);
    EXPECT_EQ(ErrorWithoutRootRights([&] {
                WithScrambledFile(Located(target), [](IniFile& ini) { ini.WriteInteger(kSection, "te", 2); });
              }),
              target + " に書き込めません");
    EXPECT_EQ(ReadPlain(target), "[Vaxtorin]\r\nte=1\r\n") << target;
    EXPECT_EQ(std::filesystem::status(target).permissions() & std::filesystem::perms::all,
              std::filesystem::perms::owner_read | std::filesystem::perms::group_read | std::filesystem::perms::others_read);
  }
  EXPECT_EQ(FolderNames(dir_), (std::vector<std::string>{"board.vxt", "s.ini"}));
}

TEST_F(DurableFileTest, ALinkIsFollowedAndItsTargetReplacedInItsOwnFolder) {
  std::filesystem::create_directory(Path("data"));
  std::filesystem::create_directory(Path("program"));
  WritePlain(Path("data/Settings.ini"), "[Vaxtorin]\r\nLevel0=8\r\n");
  ::chmod(Path("data/Settings.ini").c_str(), 0640);
  ASSERT_EQ(::symlink("../data/Settings.ini", Path("program/Settings.ini").c_str()), 0);

  WithScrambledFile(Located(Path("program/Settings.ini")), [](IniFile& ini) {
    EXPECT_EQ(ini.ReadInteger(kSection, "Level0", 0), 8);
    ini.WriteInteger(kSection, "Level1", 9);
  });
  EXPECT_TRUE(std::filesystem::is_symlink(Path("program/Settings.ini")));
  EXPECT_EQ(ReadPlain(Path("data/Settings.ini")), "[Vaxtorin]\r\nLevel0=8\r\nLevel1=9\r\n");
  EXPECT_EQ(std::filesystem::status(Path("data/Settings.ini")).permissions(),
            std::filesystem::perms::owner_read | std::filesystem::perms::owner_write | std::filesystem::perms::group_read);
  EXPECT_EQ(FolderNames(Path("data")), std::vector<std::string>{"Settings.ini"});
  EXPECT_EQ(FolderNames(Path("program")), std::vector<std::string>{"Settings.ini"});
}

// Links that the player, root or another account made, in folders that others may write: followed
// only when the player or root made them, whatever the folder, so that no other account can send a
// save elsewhere.
TEST_F(DurableFileTest, ALinkIsFollowedOnlyWhenThePlayerOrRootMadeIt) {
  if (::geteuid() != 0) GTEST_SKIP() << "the accounts of this test need root to make";
  constexpr uid_t kOther = 4242;
  constexpr uid_t kPlayer = 4243;
  constexpr gid_t kGames = 4260;
  struct Folder {
    const char* name;
    uid_t owner;
    gid_t group;
    mode_t mode;
  };
  const Folder folders[] = {
      {"root's 1777", 0, 0, 01777},
      {"another account's 1777", kOther, kOther, 01777},
      {"a group's 2775", 0, kGames, 02775},
  };
  for (const Folder& folder : folders) {
    const std::string at = Path(folder.name);
    std::filesystem::create_directory(at);
    ASSERT_EQ(::chown(at.c_str(), folder.owner, folder.group), 0);
    ASSERT_EQ(::chmod(at.c_str(), folder.mode), 0);
  }
  ::chmod(dir_.c_str(), 0755);
  // The player's own file, in a folder of the player's, where a followed link leads.
  std::filesystem::create_directory(Path("player"));
  ASSERT_EQ(::chown(Path("player").c_str(), kPlayer, kPlayer), 0);
  const std::string victim = Path("player/victim.vxt");
  struct Row {
    const char* folder;
    uid_t linkOwner;
    const char* who;
    bool followed;
  };
  const Row rows[] = {
      {"root's 1777", kOther, "another account", false},
      {"another account's 1777", kOther, "another account", false},
      {"a group's 2775", kOther, "another account", false},
      {"root's 1777", kPlayer, "the player", true},
      {"a group's 2775", kPlayer, "the player", true},
      {"another account's 1777", 0, "root", true},
  };
  for (const Row& row : rows) {
    const std::string where = std::string(row.who) + "'s link in " + row.folder;
    const std::string link = Path(std::string(row.folder) + "/board.vxt");
    std::filesystem::remove(link);
    WritePlain(victim, "[Vaxtorin]\r\nte=5\r\n");
    ASSERT_EQ(::chown(victim.c_str(), kPlayer, kPlayer), 0);
    ASSERT_EQ(::symlink(victim.c_str(), link.c_str()), 0);
    ASSERT_EQ(::lchown(link.c_str(), row.linkOwner, row.linkOwner), 0);
    EXPECT_EQ(ErrorAsAccount(kPlayer, {kGames}, [&] {
                GameState game;
                game.moveCount = 9;
                WithScrambledFile(FileLocation(link), [&](IniFile& ini) { WriteBoardFile(ini, game); });  // no lock of theirs here
              }),
              row.followed ? "" : link + " に書き込めません")
        << where;
    EXPECT_EQ(ReadPlain(victim).find("te=9") != std::string::npos, row.followed) << where;
    EXPECT_TRUE(std::filesystem::is_symlink(link)) << where;
  }
}

// Nothing the game writes changes owner: root keeps a player's file the player's, and a player does
// not take over another account's file, even where the folder would let the player replace it.
TEST_F(DurableFileTest, AReplacedFileKeepsItsOwner) {
  if (::geteuid() != 0) GTEST_SKIP() << "files of other accounts need root to make";
  constexpr uid_t kPlayer = 4243;
  constexpr uid_t kOther = 4242;
  ::chmod(dir_.c_str(), 01777);
  const std::string board = Path("board.vxt");
  for (const auto& [kindName, kind] : kKinds) {
    WritePlain(board, "[Vaxtorin]\r\nte=1\r\n");
    ASSERT_EQ(::chown(board.c_str(), kPlayer, kPlayer), 0);
    ASSERT_EQ(::chmod(board.c_str(), 0666), 0);
    FaultyFileSystem fs(0, FaultyFileSystem::Fault::Error, 0, kind);
    WithScrambledFile(Located(board), [](IniFile& ini) { ini.WriteInteger(kSection, "te", 2); }, {}, fs);
    struct stat info {};
    ASSERT_EQ(::stat(board.c_str(), &info), 0);
    EXPECT_EQ(ReadPlain(board), "[Vaxtorin]\r\nte=2\r\n") << kindName;
    EXPECT_EQ(info.st_uid, kPlayer) << kindName << ": root took the player's file";
    EXPECT_EQ(info.st_gid, kPlayer) << kindName;
    EXPECT_EQ(info.st_mode & 07777, 0666u) << kindName;

    // Another account's board that everyone may write, in a folder that everyone may write.
    EXPECT_EQ(ErrorAsAccount(kOther, {}, [&] {
                FaultyFileSystem theirs(0, FaultyFileSystem::Fault::Error, 0, kind);
                WithScrambledFile(FileLocation(board), [](IniFile& ini) { ini.WriteInteger(kSection, "te", 3); }, {}, theirs);
              }),
              board + " はほかのユーザーのファイルのため、書き込みません")
        << kindName;
    EXPECT_EQ(ReadPlain(board), "[Vaxtorin]\r\nte=2\r\n") << kindName;
    EXPECT_EQ(FolderNames(dir_), std::vector<std::string>{"board.vxt"}) << kindName;
  }
}

TEST_F(DurableFileTest, AFileReplacedWhileTheNewVersionIsWrittenIsLeftAndNothingIsWritten) {
  struct Row {
    const char* name;
    bool before;  // a file at the path when the write began
  };
  for (const Row& row : {Row{"a file replaced", true}, Row{"a file made meanwhile", false}}) {
    std::filesystem::remove(path());
    if (row.before) WritePlain(path(), "[Vaxtorin]\r\nte=1\r\n");
    std::string raised;
    try {
      ReplaceFile(SystemFileSystem(), path(), {.lockFolder = locks_}, [&](const OpenedFile&, int out) {
        // Another program puts its own file in the place meanwhile.
        WritePlain(Path("theirs"), "[Vaxtorin]\r\nte=7\r\n");
        std::filesystem::rename(Path("theirs"), path());
        return ::write(out, "new", 3) == 3;
      });
    } catch (const StorageError& error) {
      raised = error.what();
    }
    EXPECT_EQ(raised, path() + " が書き込みの途中でほかのプログラムに置き換えられたため、書き込みませんでした") << row.name;
    EXPECT_EQ(ReadPlain(path()), "[Vaxtorin]\r\nte=7\r\n") << row.name;
    EXPECT_EQ(FolderNames(dir_), std::vector<std::string>{"s.ini"}) << row.name;
  }
}

TEST_F(DurableFileTest, AFolderOrAFifoAtThePathIsNoFileAndIsNeverReplaced) {
  std::filesystem::create_directory(Path("folder.vxt"));
  ASSERT_EQ(::mkfifo(Path("pipe.vxt").c_str(), 0600), 0);
  for (const std::string& at : {Path("folder.vxt"), Path("pipe.vxt")}) {
    int read = 0;
    WithScrambledFile(Located(at), [&](IniFile& ini) { read = ini.ReadInteger(kSection, "te", -1); });  // no wait on the FIFO
    EXPECT_EQ(read, -1) << at;
    try {
      WithScrambledFile(Located(at), [](IniFile& ini) { ini.WriteInteger(kSection, "te", 1); });
      ADD_FAILURE() << "no error for " << at;
    } catch (const StorageError& error) {
      EXPECT_EQ(std::string(error.what()), at + " に書き込めません");
    }
  }
  EXPECT_TRUE(std::filesystem::is_directory(Path("folder.vxt")));
  EXPECT_TRUE(std::filesystem::is_fifo(Path("pipe.vxt")));
  EXPECT_EQ(FolderNames(dir_), (std::vector<std::string>{"folder.vxt", "pipe.vxt"}));
}

TEST_F(DurableFileTest, OnlyTheGamesOwnLeftoversAreRemovedOnEveryFileSystem) {
  WriteBytes(Path("victim"), "someone else's");
  struct Plant {
    const char* name;
    std::function<void(const std::string&)> make;
    bool removed;
  };
  const bool root = ::geteuid() == 0;
  const Plant plants[] = {
      {".vaxtorin-a1B2c3.new", [](const std::string& at) { WriteBytes(at, "left by a killed run"); ::chmod(at.c_str(), 0600); },
       true},
      {".vaxtorin-b1B2c3.new",
       [](const std::string& at) { WriteBytes(at, "killed between its name and its place"); ::chmod(at.c_str(), 0644); }, true},
      {".vaxtorin-backup", [](const std::string& at) { WriteBytes(at, "the player's"); ::chmod(at.c_str(), 0600); }, false},
      {".vaxtorin-ab.vxt", [](const std::string& at) { WriteBytes(at, "a saved board"); ::chmod(at.c_str(), 0600); }, false},
      {".vaxtorin-c1B2c3.new", [&](const std::string& at) { ASSERT_EQ(::symlink(Path("victim").c_str(), at.c_str()), 0); },
       false},
      {".vaxtorin-d1B2c3", [](const std::string& at) { WriteBytes(at, "the old pattern"); ::chmod(at.c_str(), 0600); }, false},
      {".vaxtorin-f1B2c3.new",
       [&](const std::string& at) {
         std::filesystem::remove(Path("second name"));
         WriteBytes(at, "a file with a second name");
         ASSERT_EQ(::link(at.c_str(), Path("second name").c_str()), 0);
       },
       false},
      // (Without root, a file of another account's cannot be made here: the player's own stands in.)
      {".vaxtorin-g1B2c3.new",
       [root](const std::string& at) {
         WriteBytes(at, "another account's");
         if (root) {
           ASSERT_EQ(::chown(at.c_str(), 4242, 4242), 0);
         }
       },
       !root},
  };
  // One more of the pattern that a live copy is writing: it holds the file locked.
  WriteBytes(Path(".vaxtorin-e1B2c3.new"), "being written");
  ::chmod(Path(".vaxtorin-e1B2c3.new").c_str(), 0600);
  const int live = ::open(Path(".vaxtorin-e1B2c3.new").c_str(), O_RDONLY);
  ASSERT_EQ(::flock(live, LOCK_EX), 0);

  for (const auto& [kindName, kind] : kKinds) {
    for (const bool modes : {true, false}) {
      const std::string where = std::string(kindName) + (modes ? "" : ", a file system that reports one mode for all");
      for (const Plant& plant : plants) {
        std::filesystem::remove(Path(plant.name));
        plant.make(Path(plant.name));
      }
      Kind withModes = kind;
      withModes.modes = modes;
      FaultyFileSystem fs(0, FaultyFileSystem::Fault::Error, 0, withModes);
      WithScrambledFile(file(), [](IniFile& ini) { ini.WriteInteger(kSection, "te", 1); }, {}, fs);
      EXPECT_EQ(ReadPlain(path()), "[Vaxtorin]\r\nte=1\r\n") << where;
      for (const Plant& plant : plants) {
        EXPECT_EQ(Exists(Path(plant.name)), !plant.removed) << where << ": " << plant.name;
      }
      EXPECT_TRUE(Exists(Path(".vaxtorin-e1B2c3.new"))) << where;
      EXPECT_EQ(ReadBytes(Path("victim")), "someone else's") << where;
    }
  }
  ::close(live);
}

// Records what the file behind every write is: its link count (0 while it has no name) and mode. The
// lock file's count of writes is no version of the file.
class RecordingFileSystem : public FaultyFileSystem {
 public:
  explicit RecordingFileSystem(Kind kind) : FaultyFileSystem(0, Fault::Error, 0, kind) {}
  ssize_t Write(int fd, const void* data, std::size_t size) override {
    struct stat info {};
    ::fstat(fd, &info);
    if (!std::filesystem::read_symlink("/proc/self/fd/" + std::to_string(fd)).string().ends_with(kLockFileName)) {
      seen.insert({static_cast<int>(info.st_nlink), info.st_mode & 07777});
    }
    return FaultyFileSystem::Write(fd, data, size);
  }
  std::set<std::pair<int, mode_t>> seen;
};

// Runs `step` in a child where /proc is empty, as in some containers: whether it went well, or
// nothing where such a child cannot be had.
std::optional<bool> RunWithoutProc(const std::function<void()>& step) {
  const pid_t child = ::fork();
  if (child == 0) {
    if (::unshare(CLONE_NEWNS) != 0 || ::mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr) != 0 ||
        ::mount("none", "/proc", "tmpfs", 0, nullptr) != 0) {
      ::_exit(77);
    }
    try {
      step();
    } catch (...) {
      ::_exit(1);
    }
    ::_exit(0);
  }
  int status = 0;
  ::waitpid(child, &status, 0);
  if (WIFEXITED(status) && WEXITSTATUS(status) == 77) return std::nullopt;
  return WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

TEST_F(DurableFileTest, ANewVersionIsHiddenWhileItIsWrittenAndTheGamesOwnFilesArePrivateWhateverTheUmask) {
  struct Case {
    const char* name;
    bool gameOwn;                  // the settings, or a board
    std::optional<mode_t> before;  // the replaced file's mode, or a new file
    mode_t umask;
    mode_t after;
  };
  const Case cases[] = {
      {"a board of 0600", false, 0600, 022, 0600},
      {"a board of 0644, umask 077", false, 0644, 077, 0644},
      {"a new board, umask 027", false, std::nullopt, 027, 0640},
      {"a new board, umask 077", false, std::nullopt, 077, 0600},
      {"a new board, umask 002", false, std::nullopt, 002, 0664},
      {"new settings, umask 022", true, std::nullopt, 022, 0600},
      {"new settings, umask 000", true, std::nullopt, 0, 0600},
      {"settings of 0644, umask 022", true, 0644, 022, 0600},
      {"settings of 0666, umask 077", true, 0666, 077, 0600},
  };
  // Longer than a write block, so that the content goes out in several writes.
  const std::string junk = "Junk=" + std::string(300000, 'j') + "\r\n";
  for (const auto& [kindName, kind] : kKinds) {
    for (const Case& c : cases) {
      const std::string where = std::string(kindName) + ", " + c.name;
      std::filesystem::remove(path());
      if (c.before) {
        WritePlain(path(), "[Vaxtorin]\r\n" + junk);
        ::chmod(path().c_str(), *c.before);
      }
      const mode_t umask = ::umask(c.umask);
      RecordingFileSystem fs(kind);
      FileLocation location = c.gameOwn ? FileLocation(path(), "") : file();
      location.lockFolder = locks_;
      WithScrambledFile(location, [](IniFile& ini) { WriteBoardFile(ini, GameState{}); }, {}, fs);
      ::umask(umask);
      // Without a name, no one can open it; with one, only the player can.
      const std::set<std::pair<int, mode_t>> expected =
          kind.unnamedFiles ? std::set<std::pair<int, mode_t>>{{0, c.before || c.gameOwn ? 0600 : c.after}}
                            : std::set<std::pair<int, mode_t>>{{1, 0600}};
      // (A copied version goes through both.)
      if (kind.linkByDescriptor || !kind.unnamedFiles) {
        EXPECT_EQ(fs.seen, expected) << where;
      }
      struct stat info {};
      ASSERT_EQ(::stat(path().c_str(), &info), 0);
      EXPECT_EQ(info.st_mode & 07777, c.after) << where;
    }
  }
  // Without /proc, as in some sandboxes: the kernel still applies the umask.
  std::filesystem::remove(path());
  const std::optional<bool> ran = RunWithoutProc([&] {
    ::umask(077);
    WithScrambledFile(file(), [](IniFile& ini) { WriteBoardFile(ini, GameState{}); });
    struct stat info {};
    if (::stat(path().c_str(), &info) != 0 || (info.st_mode & 07777) != 0600) throw StorageError("mode without /proc");
  });
  if (ran) {
    EXPECT_TRUE(*ran) << "a new file without /proc under umask 077 is not 0600";
  }
}

TEST_F(DurableFileTest, AFileSystemWithoutModesIsNoError) {
  for (const auto& [kindName, kind] : kKinds) {
    for (const bool before : {false, true}) {
      std::filesystem::remove(path());
      if (before) WritePlain(path(), "[Vaxtorin]\r\nte=1\r\n");
      Kind modeless = kind;
      modeless.modes = false;
      FaultyFileSystem fs(0, FaultyFileSystem::Fault::Error, 0, modeless);
      WithScrambledFile(file(), [](IniFile& ini) { ini.WriteInteger(kSection, "te", 2); }, {}, fs);
      EXPECT_EQ(ReadPlain(path()), "[Vaxtorin]\r\nte=2\r\n") << kindName << (before ? ", replacing" : ", new");
    }
  }
}

// Counts the waits for a lock instead of sleeping through them.
class PauseCountingFileSystem : public FaultyFileSystem {
 public:
  PauseCountingFileSystem() : FaultyFileSystem(0, Fault::Error) {}
  void Pause(int milliseconds) override { paused += milliseconds; }
  int paused = 0;
};

TEST_F(DurableFileTest, OnlyThePlayersOtherCopyCanHoldUpAWriteAndThenForABoundedTime) {
  WritePlain(path(), "[Vaxtorin]\r\nLevel0=5\r\nName0=Ann\r\n");
  const std::pair<const char*, std::function<void(IniFile&)>> writes[] = {
      {"settings", [](IniFile& ini) { ini.WriteInteger(kSection, "Alpha", 1); }},
      {"a best score",
       [](IniFile& ini) {
         ini.WriteString(kSection, "Name0", "Bo");
         ini.WriteInteger(kSection, "Level0", 3);
         ini.KeepWritesOnlyIf("Level0", 1000, [](std::int32_t best) { return 3 < best; });
       }},
      {"a board", [](IniFile& ini) { WriteBoardFile(ini, GameState{}); }},
  };
  // Locks that anyone who can read the folder may take: on the folder, as the game once locked it,
  // and on the file itself. They hold up nothing.
  const int folderLock = ::open(dir_.c_str(), O_RDONLY | O_DIRECTORY);
  const int fileLock = ::open(path().c_str(), O_RDONLY);
  ASSERT_EQ(::flock(folderLock, LOCK_EX), 0);
  ASSERT_EQ(::flock(fileLock, LOCK_EX), 0);
  PauseCountingFileSystem free;
  WithScrambledFile(file(), [](IniFile& ini) { ini.WriteInteger(kSection, "Free", 1); }, {}, free);
  EXPECT_EQ(free.paused, 0);
  ::close(folderLock);
  ::close(fileLock);
  const std::string before = ReadPlain(path());

  // The player's other copy, in the middle of a write, holds the player's lock.
  const int holder = ::open((locks_ + "/" + kLockFileName).c_str(), O_RDONLY);
  ASSERT_GE(holder, 0);
  ASSERT_EQ(::flock(holder, LOCK_EX), 0);
  for (const auto& [name, write] : writes) {
    PauseCountingFileSystem fs;
    try {
      WithScrambledFile(file(), write, {}, fs);
      ADD_FAILURE() << name << ": no error";
    } catch (const StorageError& error) {
      EXPECT_EQ(std::string(error.what()), "別の Vaxtorin が使用中のため、" + path() + " に書き込めません") << name;
    }
    EXPECT_EQ(fs.paused, kLockHangMs) << name;
    EXPECT_EQ(ReadPlain(path()), before) << name;
  }
  // Let go, and the next write goes through.
  ::close(holder);
  WithScrambledFile(file(), [](IniFile& ini) { ini.WriteInteger(kSection, "Alpha", 1); });
  EXPECT_EQ(ReadPlain(path()), before + "Alpha=1\r\n");
}

// Other copies that hold the lock by turns and go on writing, far past the bound for a copy that
// hangs: the write waits for them all, and is neither refused nor lost.
class BusyCopiesFileSystem : public FaultyFileSystem {
 public:
  explicit BusyCopiesFileSystem(std::string lock) : FaultyFileSystem(0, Fault::Error), lock_(std::move(lock)) {}
  // Each wait, another copy finishes a write and the next one takes the lock, until they are done.
  void Pause(int milliseconds) override {
    paused += milliseconds;
    const int counter = ::open(lock_.c_str(), O_WRONLY);
    const std::uint64_t writes = static_cast<std::uint64_t>(paused / kLockRetryMs);
    if (paused % (kLockHangMs / 2) == 0 && ::pwrite(counter, &writes, sizeof writes, 0) != sizeof writes) ADD_FAILURE();
    ::close(counter);
    if (paused >= 5 * kLockHangMs) release();
  }
  std::function<void()> release;
  int paused = 0;

 private:
  std::string lock_;
};

TEST_F(DurableFileTest, AWriteWaitsAsLongAsTheOtherCopiesGoOnWriting) {
  WithScrambledFile(file(), [](IniFile& ini) { ini.WriteInteger(kSection, "Alpha", 1); });
  const std::string lock = locks_ + "/" + kLockFileName;
  int holder = ::open(lock.c_str(), O_RDONLY);
  ASSERT_EQ(::flock(holder, LOCK_EX), 0);
  BusyCopiesFileSystem fs(lock);
  fs.release = [&] {
    if (holder >= 0) ::close(holder);
    holder = -1;
  };
  std::string raised;
  try {
    WithScrambledFile(file(), [](IniFile& ini) { ini.WriteInteger(kSection, "Alpha", 2); }, {}, fs);
  } catch (const StorageError& error) {
    raised = error.what();
  }
  fs.release();
  EXPECT_EQ(raised, "");
  EXPECT_EQ(fs.paused, 5 * kLockHangMs) << "it waited until the others were done";
  EXPECT_EQ(ReadPlain(path()), "[Vaxtorin]\r\nAlpha=2\r\n");
}

TEST_F(DurableFileTest, TheLockLivesOnlyInAFolderThatPassesTheRuleWhichTheFirstWriteMayMake) {
  std::filesystem::create_directory(Path("shared"));
  ::chmod(Path("shared").c_str(), 0777);
  FileLocation location(path());
  location.lockFolder = Path("shared");
  // Where the lock cannot be had, no write goes on without it: it is refused, naming the folder.
  EXPECT_EQ(ErrorInChild([] { return true; }, [&] { WithScrambledFile(location, [](IniFile& ini) { ini.WriteInteger(kSection, "te", 1); }); }),
            "フォルダー " + Path("shared") + " はあなた専用ではない（ほかのユーザーのものか、ほかのユーザーも書き込める）ため、書き込みません");
  EXPECT_FALSE(Exists(Path("shared/") + kLockFileName));
  EXPECT_FALSE(Exists(path()));

  const std::string made = Path("home/.local/share/vaxtorin");
  location.lockFolder = made + "/";
  WithScrambledFile(location, [](IniFile& ini) { ini.WriteInteger(kSection, "te", 2); });
  EXPECT_EQ(std::filesystem::status(made + "/" + kLockFileName).permissions(), kOwnerOnly);
  for (const std::string& folder : {Path("home"), Path("home/.local"), Path("home/.local/share"), made}) {
    EXPECT_EQ(std::filesystem::status(folder).permissions(), std::filesystem::perms::owner_all) << folder;
  }
  EXPECT_EQ(ReadPlain(path()), "[Vaxtorin]\r\nte=2\r\n");
}

TEST_F(DurableFileTest, ABoardWithTheLongestNameAFolderHoldsIsSaved) {
  const std::string name = Path(std::string(247, 'b') + ".vxt");  // 251 bytes of the 255 a name may have
  ASSERT_EQ(BoardSavePath(name), name);
  GameState saved;
  saved.moveCount = 12;
  for (const auto& [kindName, kind] : kKinds) {
    FaultyFileSystem fs(0, FaultyFileSystem::Fault::Error, 0, kind);
    WithScrambledFile(Located(name), [&](IniFile& ini) { WriteBoardFile(ini, saved); }, {}, fs);
    GameState read;
    WithScrambledFile(Located(name), [&](IniFile& ini) { ReadBoardFile(ini, read); });
    EXPECT_EQ(read.moveCount, 12) << kindName;
    EXPECT_EQ(FolderNames(dir_), std::vector<std::string>{std::string(247, 'b') + ".vxt"}) << kindName;
  }
}

// Fails a read past a budget, so that a read of a file without end stops the test at once.
class ReadBudgetFileSystem : public FaultyFileSystem {
 public:
  ReadBudgetFileSystem() : FaultyFileSystem(0, Fault::Error) {}
  ssize_t ReadAt(int fd, void* buffer, std::size_t size, off_t offset) override {
    const ssize_t got = FaultyFileSystem::ReadAt(fd, buffer, size, offset);
    if (got > 0) read += static_cast<std::size_t>(got);
    if (read > (1U << 20)) throw StorageError("read past 1 MiB");
    return got;
  }
  std::size_t read = 0;
};

TEST_F(DurableFileTest, AFileWithoutEndIsReadOnlyAsFarAsItsSize) {
  // /proc/self/pagemap reports no size and has gigabytes to give.
  ASSERT_EQ(::symlink("/proc/self/pagemap", path().c_str()), 0);
  ReadBudgetFileSystem fs;
  std::int32_t alpha = -1;
  WithScrambledFile(file(), [&](IniFile& ini) { alpha = ini.ReadInteger(kSection, "AlphaBlend", 255); }, {}, fs);
  EXPECT_EQ(alpha, 255);
  EXPECT_EQ(fs.read, 0U);
}

}  // namespace
}  // namespace vaxtorin
