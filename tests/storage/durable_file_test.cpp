// Files that are never lost: every failed system call, killed writers, two writers at once,
// read-only folders, links, and what stands at a file's path.
#include <fcntl.h>
#include <signal.h>
#include <sys/stat.h>
#include <sys/wait.h>

#include <functional>
#include <set>

#include "faulty_file_system.h"
#include "fakes.h"
#include "storage/access_bracket.h"
#include "storage/settings.h"
#include "storage/storage_fixture.h"

namespace vaxtorin {
namespace {

using namespace vaxtorin::testing;

class DurableFileTest : public StorageTest {
 protected:
  std::string file() const { return Path("s.ini"); }
};

// One bracket, run with each system call failing in turn.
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
  const std::set<std::string> errors = {file() + " に書き込めません", "ファイル " + file() + " を作成できません",
                                        "ファイル " + file() + " は開けません"};
  const std::pair<FaultyFileSystem::Fault, int> faults[] = {{FaultyFileSystem::Fault::Error, EIO},
                                                            {FaultyFileSystem::Fault::Error, ENOSPC},
                                                            {FaultyFileSystem::Fault::Error, EACCES},
                                                            {FaultyFileSystem::Fault::ShortWrite, 0}};
  int runs = 0;
  for (const Scenario& s : scenarios) {
    for (const auto& [fault, error] : faults) {
      for (int failAt = 1;; ++failAt) {
        std::filesystem::remove(file());
        if (s.before) WritePlain(file(), *s.before);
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
        if (raised.empty()) {
          EXPECT_EQ(onDisk, s.afterwards.front()) << where;
          if (std::string(s.name) == "read") {
            EXPECT_EQ(std::pair(level, name), std::pair(5, std::string("Ann"))) << where;
          }
        } else {
          EXPECT_TRUE(errors.contains(raised)) << where << ": " << raised;
          EXPECT_NE(std::find(s.afterwards.begin(), s.afterwards.end(), onDisk), s.afterwards.end()) << where;
        }
        // At most the temporary file that the next write reuses is left, and the next write works.
        const std::vector<std::string> names = FolderNames(dir_);
        EXPECT_TRUE(names.empty() || names == std::vector<std::string>{"s.ini"} ||
                    names == (std::vector<std::string>{".s.ini.new", "s.ini"}) ||
                    names == std::vector<std::string>{".s.ini.new"})
            << where;
        WithScrambledFile(file(), [](IniFile& ini) { ini.WriteInteger(kSection, "After", 1); });
        EXPECT_EQ(FolderNames(dir_), std::vector<std::string>{"s.ini"}) << where;
        if (!fs.passedTheChosenCall()) break;  // the run made every call it makes
      }
    }
  }
  EXPECT_GT(runs, 100);
}

// The plain text of the crash test's file when its writer got to `generation`.
std::string Generation(const std::string& junk, long generation) {
  return "[Vaxtorin]\r\n" + junk + "Gen=" + std::to_string(generation) + "\r\n";
}

TEST_F(DurableFileTest, AWriterKilledAtAnyMomentLeavesAWholeVersion) {
  const std::string junk = "Junk=" + std::string(4 << 20, 'j') + "\r\n";
  WritePlain(file(), Generation(junk, 0));
  for (int delayMs : {0, 2, 5, 9, 14, 23, 37, 61}) {
    const pid_t child = ::fork();
    if (child == 0) {
      try {
        for (long generation = 1;; ++generation) {
          WithScrambledFile(file(), [&](IniFile& ini) { ini.WriteInteger(kSection, "Gen", static_cast<std::int32_t>(generation)); });
        }
      } catch (...) {
        ::_exit(1);
      }
    }
    ::usleep(static_cast<useconds_t>(delayMs * 1000));
    ::kill(child, SIGKILL);
    int status = 0;
    ::waitpid(child, &status, 0);
    ASSERT_TRUE(WIFSIGNALED(status)) << "the writer stopped by itself after " << delayMs << " ms";

    const std::string plain = ReadPlain(file());
    const auto at = plain.rfind("Gen=");
    ASSERT_NE(at, std::string::npos) << "killed after " << delayMs << " ms";
    EXPECT_EQ(plain, Generation(junk, std::atol(plain.c_str() + at + 4))) << "killed after " << delayMs << " ms";
    // The next run reads it and writes over it, leaving no temporary file behind.
    WithScrambledFile(file(), [](IniFile& ini) { ini.WriteInteger(kSection, "Gen", 0); });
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
  ::chmod(settings.c_str(), 0444);
  ::chmod(folder.c_str(), 0555);
  struct stat before {};
  ASSERT_EQ(::stat(settings.c_str(), &before), 0);
  ::usleep(20000);  // so that any write would show in the times

  const std::string error = ErrorWithoutRootRights([&] {
    FakeWindowOptions window;
    LoadSettings(settings, window);
    if (window.values() != std::tuple(true, 120, true, MoveCountAlignment::Centre)) throw StorageError("wrong values");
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

TEST_F(DurableFileTest, ALinkIsFollowedAndItsTargetReplacedInItsOwnFolder) {
  std::filesystem::create_directory(Path("data"));
  std::filesystem::create_directory(Path("program"));
  WritePlain(Path("data/Settings.ini"), "[Vaxtorin]\r\nLevel0=8\r\n");
  ::chmod(Path("data/Settings.ini").c_str(), 0640);
  ASSERT_EQ(::symlink("../data/Settings.ini", Path("program/Settings.ini").c_str()), 0);

  WithScrambledFile(Path("program/Settings.ini"), [](IniFile& ini) {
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

TEST_F(DurableFileTest, AFolderOrAFifoAtThePathIsNoFileAndIsNeverReplaced) {
  std::filesystem::create_directory(Path("folder.vxt"));
  ASSERT_EQ(::mkfifo(Path("pipe.vxt").c_str(), 0600), 0);
  for (const std::string& path : {Path("folder.vxt"), Path("pipe.vxt")}) {
    int read = 0;
    WithScrambledFile(path, [&](IniFile& ini) { read = ini.ReadInteger(kSection, "te", -1); });  // no wait on the FIFO
    EXPECT_EQ(read, -1) << path;
    try {
      WithScrambledFile(path, [](IniFile& ini) { ini.WriteInteger(kSection, "te", 1); });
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
  for (const auto& plant : std::vector<std::function<void()>>{
           [&] { WriteBytes(Path(".s.ini.new"), "left by a killed run"); },
           [&] { ASSERT_EQ(::symlink(Path("victim").c_str(), Path(".s.ini.new").c_str()), 0); }}) {
    std::filesystem::remove(file());
    plant();
    WithScrambledFile(file(), [](IniFile& ini) { ini.WriteInteger(kSection, "te", 1); });
    EXPECT_EQ(ReadPlain(file()), "[Vaxtorin]\r\nte=1\r\n");
    EXPECT_EQ(FolderNames(dir_), (std::vector<std::string>{"s.ini", "victim"}));
    EXPECT_EQ(ReadPlain(Path("victim")), "someone else's");
  }
}

}  // namespace
}  // namespace vaxtorin
