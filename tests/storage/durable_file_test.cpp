// Files that are never lost: every failed system call, killed writers, two writers at once,
// read-only folders, links, and what stands at a file's path.
#include <fcntl.h>
#include <signal.h>
#include <sys/stat.h>
#include <sys/wait.h>

#include <functional>
#include <set>

#include <sys/file.h>

#include "faulty_file_system.h"
#include "storage/access_bracket.h"
#include "storage/atomic_file.h"
#include "storage/board_file.h"
#include "storage/settings.h"
#include "storage/storage_fixture.h"

namespace vaxtorin {
namespace {

using namespace vaxtorin::testing;

// Runs brackets on files while something goes wrong, then compares the plain text and often the
// folder's listing with what may be left. Failures of system calls come from a FaultyFileSystem
// given as the bracket's last argument; the classes derived from it below pass 0, so that no call
// is made to fail, and override one call to record, count or limit it. The kill test and the
// two-writer test fork children instead. A listing that holds nothing but the expected names is
// the proof that no temporary file stayed behind.
constexpr auto kOwnerOnly = std::filesystem::perms::owner_read | std::filesystem::perms::owner_write;

class DurableFileTest : public StorageTest {
 protected:
  // The listings below repeat this name as a literal, so the two have to change together.
  std::string file() const { return Path("s.ini"); }
};

// One bracket, run with each system call failing in turn.
struct Scenario {
  const char* name;
  std::optional<std::string> before;   // plain text, or no file
  // The first entry is the one result allowed when no error was raised. After an error each entry
  // is allowed, the first included, since the failing call may come after the replacement.
  // "(none)" stands for no file.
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
         // Both writes go out together, so level 3 with the name still Ann is not among the
         // allowed results.
         ini.WriteInteger(kSection, "Level0", 3);
         ini.WriteString(kSection, "Name0", "Bo");
       }},
      {"two replacements", old, {with("2", "Cy"), with("2", "Ann"), old},
       [](IniFile& ini) {
         ini.WriteInteger(kSection, "Level0", 2);
         // Reading between the two writes sends the first one to disk, which is why level 2 with
         // Ann may be found when a later call fails.
         ini.ReadInteger(kSection, "Level0", 0);
         ini.WriteString(kSection, "Name0", "Cy");
       }},
      {"a new file", std::nullopt, {"[Vaxtorin]\r\nLevel0=1\r\n", "(none)"},
       [](IniFile& ini) { ini.WriteInteger(kSection, "Level0", 1); }},
  };
  const std::set<std::string> errors = {file() + " に書き込めません", "ファイル " + file() + " を作成できません",
                                        "ファイル " + file() + " は開けません"};
  // A short write has no errno, hence the 0. A run that meets one may still succeed, and then the
  // complete new version must be on disk.
  const std::pair<FaultyFileSystem::Fault, int> faults[] = {{FaultyFileSystem::Fault::Error, EIO},
                                                            {FaultyFileSystem::Fault::Error, ENOSPC},
                                                            {FaultyFileSystem::Fault::Error, EACCES},
                                                            {FaultyFileSystem::Fault::ShortWrite, 0}};
  int runs = 0;
  for (const Scenario& s : scenarios) {
    for (const auto& [fault, error] : faults) {
      // Nobody has to know how many calls a run makes: failAt goes up by one, with the file set up
      // afresh, until a run ends before reaching the chosen call.
      for (int failAt = 1;; ++failAt) {
        std::filesystem::remove(file());
        if (s.before) WritePlain(file(), *s.before);
        // The read scenario reports through these two. Values left from the run before would make
        // a read that returned nothing look right.
        level = 0;
        name.clear();
        FaultyFileSystem fs(failAt, fault, error);
        std::string raised;
        try {
          WithScrambledFile(file(), s.block, {}, fs);
        } catch (const StorageError& e) {
          raised = e.what();
        }
        const std::string where = std::string(s.name) + ", call " + std::to_string(failAt) + " (" + fs.hit() +
                                  ", errno " + std::to_string(error) + ")";
        ++runs;
        const std::string onDisk = Exists(file()) ? ReadPlain(file()) : "(none)";
        // No error despite a failed call means that the failure did not matter, so the result must
        // be the completed one, and a read must have delivered 5 and Ann.
        if (raised.empty()) {
          EXPECT_EQ(onDisk, s.afterwards.front()) << where;
          if (std::string(s.name) == "read") {
            EXPECT_EQ(std::pair(level, name), std::pair(5, std::string("Ann"))) << where;
          }
        } else {
          EXPECT_TRUE(errors.contains(raised)) << where << ": " << raised;
          EXPECT_NE(std::find(s.afterwards.begin(), s.afterwards.end(), onDisk), s.afterwards.end()) << where;
        }
        // A temporary file is left only when its own removal failed, private to the player; the next
        // write removes it.
        std::vector<std::string> names = FolderNames(dir_);
        // hit() names the call that failed and its path, so the part after the last slash is the
        // leftover's name. Its leading dot sorts before s.ini, which puts it first in the listing.
        if (fs.hit().starts_with("unlink " + dir_ + "/.vaxtorin-")) {
          ASSERT_EQ(names.front(), fs.hit().substr(fs.hit().rfind('/') + 1)) << where;
          EXPECT_EQ(std::filesystem::status(Path(names.front())).permissions(), kOwnerOnly) << where;
          names.erase(names.begin());
        }
        EXPECT_TRUE(names.empty() || names == std::vector<std::string>{"s.ini"}) << where;
        WithScrambledFile(file(), [](IniFile& ini) { ini.WriteInteger(kSection, "After", 1); });
        EXPECT_EQ(FolderNames(dir_), std::vector<std::string>{"s.ini"}) << where;
        // The last run of each series meets no fault, so it also checks the plain success.
        if (!fs.passedTheChosenCall()) break;  // the run made every call it makes
      }
    }
  }
  // Guards against a fault that never strikes. Each series would then end after its first run, and
  // 5 scenarios with 4 faults would give only 20 runs.
  EXPECT_GT(runs, 100);
}

// The plain text of the crash test's file when its writer got to `generation`.
std::string Generation(const std::string& junk, long generation) {
  // Gen comes last, behind the long junk line, so a file cut short loses it.
  return "[Vaxtorin]\r\n" + junk + "Gen=" + std::to_string(generation) + "\r\n";
}

TEST_F(DurableFileTest, AWriterKilledAtAnyMomentLeavesAWholeVersion) {
  // About 4 MiB, so that a replacement takes long enough for a kill to land in the middle of it.
  const std::string junk = "Junk=" + std::string(4 << 20, 'j') + "\r\n";
  WritePlain(file(), Generation(junk, 0));
  // The delays spread the kill over different moments of the write. At 0 ms the child may not have
  // written at all, and generation 0 is then the right answer.
  for (int delayMs : {0, 2, 5, 9, 14, 23, 37, 61}) {
    const pid_t child = ::fork();
    if (child == 0) {
      try {
        // The child never leaves this loop by itself except through an error, which ends it with
        // _exit, so it cannot run on into the parent's part of the test.
        for (long generation = 1;; ++generation) {
          WithScrambledFile(file(), [&](IniFile& ini) { ini.WriteInteger(kSection, "Gen", static_cast<std::int32_t>(generation)); });
        }
      } catch (...) {
        ::_exit(1);
      }
    }
    ::usleep(static_cast<useconds_t>(delayMs * 1000));
    ::kill(child, SIGKILL);
    // Waiting for the child before reading makes sure that it is gone and cannot replace the file
    // during the comparison.
    int status = 0;
    ::waitpid(child, &status, 0);
    // A child that ended through _exit(1) was not signalled, so a writer that failed cannot pass
    // for one that was killed.
    ASSERT_TRUE(WIFSIGNALED(status)) << "the writer stopped by itself after " << delayMs << " ms";

    const std::string plain = ReadPlain(file());
    const auto at = plain.rfind("Gen=");
    ASSERT_NE(at, std::string::npos) << "killed after " << delayMs << " ms";
    // The number after the four characters of "Gen=" tells which generation survived, and the
    // whole file is rebuilt from it. With Gen=7 every byte must be that of generation 7, so a mix
    // of two versions fails.
    EXPECT_EQ(plain, Generation(junk, std::atol(plain.c_str() + at + 4))) << "killed after " << delayMs << " ms";
    // The next run reads it and writes over it, leaving no temporary file behind.
    WithScrambledFile(file(), [](IniFile& ini) { ini.WriteInteger(kSection, "Gen", 0); });
    // The reset to 0 also gives the next delay the same starting point.
    EXPECT_EQ(ReadPlain(file()), Generation(junk, 0));
    EXPECT_EQ(FolderNames(dir_), std::vector<std::string>{"s.ini"});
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
          // Each bracket writes two keys, so the other process's keys survive only if the new
          // version starts from the latest file and not from a copy read before the other's write.
          // There is no file at first, so making it is a race as well.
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
  const std::string plain = ReadPlain(file());
  for (const char* prefix : {"A", "B"}) {
    for (int i = 0; i < kKeys; ++i) {
      // The line breaks on both sides make this match a whole line: A3=3 is not found in a line
      // such as A3=35. The first key has a break before it too, from the section line.
      const std::string line = "\r\n" + std::string(prefix) + std::to_string(i) + "=" + std::to_string(i) + "\r\n";
      const auto first = plain.find(line);
      EXPECT_NE(first, std::string::npos) << line;
      // Looks for a second copy from one character after the first. If there was no first, npos +
      // 1 wraps to 0 and this search finds nothing either.
      EXPECT_EQ(plain.find(line, first + 1), std::string::npos) << "twice: " << line;
    }
  }
  const auto last = plain.find("\r\nLast=");
  EXPECT_NE(last, std::string::npos);
  // The two processes write Last 80 times in all, and it must still be a single line.
  EXPECT_EQ(plain.find("\r\nLast=", last + 1), std::string::npos);
}

TEST_F(DurableFileTest, ReadingWritesNothingAndWorksInAReadOnlyFolder) {
  const std::string folder = Path("program");
  std::filesystem::create_directory(folder);
  const std::string settings = folder + "/Settings.ini";
  WritePlain(settings, "[Vaxtorin]\r\nAlpha=1\r\nAlphaBlend=120\r\njoshi=1\r\nStatus=1\r\n");
  ::chmod(settings.c_str(), 0444);
  ::chmod(folder.c_str(), 0555);
  struct stat before {};
  ASSERT_EQ(::stat(settings.c_str(), &before), 0);
  ::usleep(20000);  // so that any write would show in the times

  // Root may write whatever the permission bits say, so with its rights 0444 and 0555 would prove
  // nothing.
  const std::string error = ErrorWithoutRootRights([&] {
    if (LoadSettings(settings) != Settings{.alpha = true, .alphaBlend = 120, .joshi = true, .status = 1}) {
      throw StorageError("wrong values");
    }
  });
  EXPECT_EQ(error, "");
  struct stat after {};
  ASSERT_EQ(::stat(settings.c_str(), &after), 0);
  // A replacement would normally show as another inode, and a write in place as a changed time.
  // The change time also moves when just the mode is set, which the modification time does not
  // show.
  EXPECT_EQ(after.st_ino, before.st_ino);
  EXPECT_EQ(after.st_mtim.tv_nsec, before.st_mtim.tv_nsec);
  EXPECT_EQ(after.st_mtim.tv_sec, before.st_mtim.tv_sec);
  EXPECT_EQ(after.st_ctim.tv_nsec, before.st_ctim.tv_nsec);
  EXPECT_EQ(FolderNames(folder), std::vector<std::string>{"Settings.ini"});
}

TEST_F(DurableFileTest, ALinkIsFollowedAndItsTargetReplacedInItsOwnFolder) {
  std::filesystem::create_directory(Path("data"));
  std::filesystem::create_directory(Path("program"));
  WritePlain(Path("data/Settings.ini"), "[Vaxtorin]\r\nLevel0=8\r\n");
  ::chmod(Path("data/Settings.ini").c_str(), 0640);
  // The target is relative to the link's own folder, so program/../data is where it leads,
  // whatever the working folder is.
  ASSERT_EQ(::symlink("../data/Settings.ini", Path("program/Settings.ini").c_str()), 0);

  WithScrambledFile(Path("program/Settings.ini"), [](IniFile& ini) {
    EXPECT_EQ(ini.ReadInteger(kSection, "Level0", 0), 8);
    ini.WriteInteger(kSection, "Level1", 9);
  });
  // A rename onto the link's path would have left a plain file here and the old content in data.
  EXPECT_TRUE(std::filesystem::is_symlink(Path("program/Settings.ini")));
  EXPECT_EQ(ReadPlain(Path("data/Settings.ini")), "[Vaxtorin]\r\nLevel0=8\r\nLevel1=9\r\n");
  // 0640 was set on the target beforehand, so the new version took over the mode of the file it
  // replaced.
  EXPECT_EQ(std::filesystem::status(Path("data/Settings.ini")).permissions(),
            std::filesystem::perms::owner_read | std::filesystem::perms::owner_write | std::filesystem::perms::group_read);
  EXPECT_EQ(FolderNames(Path("data")), std::vector<std::string>{"Settings.ini"});
  EXPECT_EQ(FolderNames(Path("program")), std::vector<std::string>{"Settings.ini"});
}

TEST_F(DurableFileTest, AFolderOrAFifoAtThePathIsNoFileAndIsNeverReplaced) {
  std::filesystem::create_directory(Path("folder.vxt"));
  ASSERT_EQ(::mkfifo(Path("pipe.vxt").c_str(), 0600), 0);
  for (const std::string& path : {Path("folder.vxt"), Path("pipe.vxt")}) {
    int read = 0;
    // A plain open of a FIFO for reading waits until some process opens it for writing, which
    // would hang the test here. The -1 is the default, so nothing was read from either path.
    WithScrambledFile(path, [&](IniFile& ini) { read = ini.ReadInteger(kSection, "te", -1); });  // no wait on the FIFO
    EXPECT_EQ(read, -1) << path;
    try {
      WithScrambledFile(path, [](IniFile& ini) { ini.WriteInteger(kSection, "te", 1); });
      // ADD_FAILURE lets the loop go on to the second path, where FAIL would leave the test.
      ADD_FAILURE() << "no error for " << path;
    } catch (const StorageError& error) {
      EXPECT_EQ(std::string(error.what()), path + " に書き込めません");
    }
  }
  EXPECT_TRUE(std::filesystem::is_directory(Path("folder.vxt")));
  EXPECT_TRUE(std::filesystem::is_fifo(Path("pipe.vxt")));
  EXPECT_EQ(FolderNames(dir_), (std::vector<std::string>{"folder.vxt", "pipe.vxt"}));
}

TEST_F(DurableFileTest, ALeftoverTemporaryFileOrALinkInItsPlaceIsRemovedNotFollowed) {
  WritePlain(Path("victim"), "someone else's");
  // The second round plants its link under the same name. symlink fails with EEXIST on a name in
  // use, so its ASSERT also shows that the first round's leftover is gone.
  for (const auto& plant : std::vector<std::function<void()>>{
           [&] { WriteBytes(Path(".vaxtorin-a1B2c3"), "left by a killed run"); },
           [&] { ASSERT_EQ(::symlink(Path("victim").c_str(), Path(".vaxtorin-a1B2c3").c_str()), 0); }}) {
    std::filesystem::remove(file());
    plant();
    // It shares the prefix with the planted name and yet has to stay, so the removal cannot go by
    // the prefix alone.
    WriteBytes(Path(".vaxtorin-other"), "not one of ours");
    WithScrambledFile(file(), [](IniFile& ini) { ini.WriteInteger(kSection, "te", 1); });
    EXPECT_EQ(ReadPlain(file()), "[Vaxtorin]\r\nte=1\r\n");
    EXPECT_EQ(FolderNames(dir_), (std::vector<std::string>{".vaxtorin-other", "s.ini", "victim"}));
    EXPECT_EQ(ReadPlain(Path("victim")), "someone else's");
  }
}

// Records the permission bits of the file behind every write.
class ModeRecordingFileSystem : public FaultyFileSystem {
 public:
  ModeRecordingFileSystem() : FaultyFileSystem(0, Fault::Error) {}
  ssize_t Write(int fd, const void* data, std::size_t size) override {
    // Asks through the descriptor, because the temporary file's name is not known here. The mask
    // 07777 drops the file type and keeps the permission and special bits.
    struct stat info {};
    ::fstat(fd, &info);
    modes.insert(info.st_mode & 07777);
    return FaultyFileSystem::Write(fd, data, size);
  }
  // A set folds many writes of one mode into one entry, so a single write under another mode adds
  // a second entry and fails the comparison.
  std::set<mode_t> modes;
};

TEST_F(DurableFileTest, ANewVersionIsPrivateWhileItIsWrittenAndTakesItsFinalModeBeforeItReplacesTheFile) {
  // A new file gets 0666 without the bits of 027, which is 0640. The mask does not touch a
  // replaced file's mode: 0644 stays 0644, although 027 would take the others' read bit away. It
  // holds for the whole process, so the old value is put back at the end.
  const mode_t umask = ::umask(027);
  struct Case {
    const char* name;
    std::optional<mode_t> before;  // the replaced file's mode, or a new file
    mode_t after;
    std::function<void(IniFile&)> write;
  };
  const Case cases[] = {
      {"settings of 0600", 0600, 0600, [](IniFile& ini) { ini.WriteInteger(kSection, "Alpha", 1); }},
      {"settings of 0644", 0644, 0644, [](IniFile& ini) { ini.WriteInteger(kSection, "Alpha", 1); }},
      {"a new board, umask 027", std::nullopt, 0640, [](IniFile& ini) { WriteBoardFile(ini, GameState{}); }},
  };
  // Longer than a write block, so that the content goes out in several writes.
  const std::string junk = "Junk=" + std::string(300000, 'j') + "\r\n";
  for (const Case& c : cases) {
    std::filesystem::remove(file());
    if (c.before) {
      WritePlain(file(), "[Vaxtorin]\r\n" + junk);
      ::chmod(file().c_str(), *c.before);
    }
    ModeRecordingFileSystem fs;
    WithScrambledFile(file(), c.write, {}, fs);
    EXPECT_EQ(fs.modes, std::set<mode_t>{0600}) << c.name;
    struct stat info {};
    ASSERT_EQ(::stat(file().c_str(), &info), 0);
    EXPECT_EQ(info.st_mode & 07777, c.after) << c.name;
  }
  ::umask(umask);
}

// Counts the waits for a lock instead of sleeping through them.
class PauseCountingFileSystem : public FaultyFileSystem {
 public:
  PauseCountingFileSystem() : FaultyFileSystem(0, Fault::Error) {}
  // Returns at once, so the test goes through the full wait without spending the time.
  void Pause(int milliseconds) override { paused += milliseconds; }
  int paused = 0;
};

TEST_F(DurableFileTest, ALockThatAnotherProcessHoldsIsWaitedForABoundedTimeThenTheWriteFails) {
  WritePlain(file(), "[Vaxtorin]\r\nLevel0=5\r\nName0=Ann\r\n");
  // A lock of another open file of the folder, as another copy of the program holds it.
  const int holder = ::open(dir_.c_str(), O_RDONLY | O_DIRECTORY);
  ASSERT_EQ(::flock(holder, LOCK_EX), 0);
  const std::pair<const char*, std::function<void(IniFile&)>> writes[] = {
      {"settings", [](IniFile& ini) { ini.WriteInteger(kSection, "Alpha", 1); }},
      {"a best score",
       [](IniFile& ini) {
         ini.WriteString(kSection, "Name0", "Bo");
         ini.WriteInteger(kSection, "Level0", 3);
         // With 5 stored, 3 < 5 holds and the score would be kept. The failure expected below
         // therefore comes from the lock and not from this condition.
         ini.KeepWritesOnlyIf("Level0", 1000, [](std::int32_t best) { return 3 < best; });
       }},
      {"a board", [](IniFile& ini) { WriteBoardFile(ini, GameState{}); }},
  };
  for (const auto& [name, write] : writes) {
    PauseCountingFileSystem fs;
    try {
      WithScrambledFile(file(), write, {}, fs);
      ADD_FAILURE() << name << ": no error";
    } catch (const StorageError& error) {
      EXPECT_EQ(std::string(error.what()), file() + " に書き込めません") << name;
    }
    // The pauses must add up to the limit exactly: giving up early and waiting longer both fail.
    EXPECT_EQ(fs.paused, kLockWaitMs) << name;
    EXPECT_EQ(ReadPlain(file()), "[Vaxtorin]\r\nLevel0=5\r\nName0=Ann\r\n") << name;
  }
  // Let go, and the next write goes through.
  ::close(holder);
  WithScrambledFile(file(), [](IniFile& ini) { ini.WriteInteger(kSection, "Alpha", 1); });
  // Only Alpha is new. Nothing of the three failed writes comes through later: Level0 is still 5
  // and the name Ann.
  EXPECT_EQ(ReadPlain(file()), "[Vaxtorin]\r\nLevel0=5\r\nName0=Ann\r\nAlpha=1\r\n");
}

TEST_F(DurableFileTest, ABoardWithTheLongestNameAFolderHoldsIsSaved) {
  // Just 4 bytes are left, so a temporary name made by adding a longer ending to the board's name
  // would be refused.
  const std::string name = Path(std::string(247, 'b') + ".vxt");  // 251 bytes of the 255 a name may have
  ASSERT_EQ(BoardSavePath(name), name);
  GameState saved;
  saved.moveCount = 12;
  WithScrambledFile(name, [&](IniFile& ini) { WriteBoardFile(ini, saved); });
  GameState read;
  // A second bracket reads into another GameState, so the 12 must have come from the disk.
  WithScrambledFile(name, [&](IniFile& ini) { ReadBoardFile(ini, read); });
  EXPECT_EQ(read.moveCount, 12);
  EXPECT_EQ(FolderNames(dir_), std::vector<std::string>{std::string(247, 'b') + ".vxt"});
}

// Fails a read past a budget, so that a read of a file without end stops the test at once.
class ReadBudgetFileSystem : public FaultyFileSystem {
 public:
  ReadBudgetFileSystem() : FaultyFileSystem(0, Fault::Error) {}
  ssize_t ReadAt(int fd, void* buffer, std::size_t size, off_t offset) override {
    const ssize_t got = FaultyFileSystem::ReadAt(fd, buffer, size, offset);
    // A failed read returns a negative number, which would become a huge size_t and use up the
    // budget at once.
    if (got > 0) read += static_cast<std::size_t>(got);
    if (read > (1U << 20)) throw StorageError("read past 1 MiB");
    return got;
  }
  std::size_t read = 0;
};

TEST_F(DurableFileTest, AFileWithoutEndIsReadOnlyAsFarAsItsSize) {
  // /proc/self/pagemap reports no size and has gigabytes to give.
  ASSERT_EQ(::symlink("/proc/self/pagemap", file().c_str()), 0);
  ReadBudgetFileSystem fs;
  // Starts at a value that differs from the default 255, so 255 at the end shows that the block
  // ran and found no key.
  std::int32_t alpha = -1;
  WithScrambledFile(file(), [&](IniFile& ini) { alpha = ini.ReadInteger(kSection, "AlphaBlend", 255); }, {}, fs);
  EXPECT_EQ(alpha, 255);
  EXPECT_EQ(fs.read, 0U);
}

}  // namespace
}  // namespace vaxtorin
