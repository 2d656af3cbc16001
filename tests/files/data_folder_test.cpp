// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Vaxtorin Team
// Where the player's files live: the program's folder when it passes the folder rule, else the XDG data
// folder of the account, never in another account's tree; the lock beside the settings whatever the
// environment; the settings beside a program read until the first write copies them.
#include "files/data_folder.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/wait.h>
#include <unistd.h>

#include <functional>
#include <map>

#include "fakes.h"
#include "files/disk_text.h"
#include "files/faulty_file_system.h"
#include "files/file_fixture.h"
#include "files/player_lock.h"
#include "files/with_scrambled_file.h"
#include "ranking/ranking.h"
#include "files/file_keys.h"

namespace vaxtorin {
namespace {

using namespace vaxtorin::testing;

constexpr uid_t kPlayerAccount = 4243;

// A write and a read of one key through the file layer, as any of the game's handlers makes them.
void WriteStatus(const FileLocation& settings, std::int32_t value = 1) {
  WithScrambledFile(settings, [&](IniFile& ini) { ini.WriteInteger(kSection, "Status", value); });
}
std::string ReadValue(const FileLocation& settings, const char* key) {
  std::string value;
  WithScrambledFile(settings, [&](IniFile& ini) { value = ini.ReadString(kSection, key, ""); });
  return value;
}

EnvironmentReader Environment(std::map<std::string, std::string> values) {
  return [values = std::move(values)](const char* name) {
    const auto found = values.find(name);
    return found == values.end() ? std::string() : found->second;
  };
}

std::string Describe(const DataFolder& folder) {
  return folder.dir + " | " + folder.settings.path + " | fallback " + folder.settings.fallback + " | lock in " +
         folder.settings.lockFolder + (folder.settings.gameOwn ? "" : " | not the game's own");
}

// The folders of a player's whole tree, with their owners: what root must leave as it is.
std::string Tree(const std::string& top) {
  std::string listing;
  for (const auto& entry : std::filesystem::recursive_directory_iterator(top)) {
    struct stat info {};
    ::lstat(entry.path().c_str(), &info);
    listing += entry.path().string() + " " + std::to_string(info.st_uid) + "\n";
  }
  return listing;
}

TEST(ProgramDir, IsTheFolderOfTheRunningExecutableWhateverTheWorkingFolder) {
  const std::optional<std::string> dir = ProgramDir();
  ASSERT_TRUE(dir);
  EXPECT_TRUE(dir->ends_with('/'));
  EXPECT_TRUE(std::filesystem::exists(*dir + "logic_tests"));
  const auto before = std::filesystem::current_path();
  std::filesystem::current_path("/");
  EXPECT_EQ(ProgramDir(), dir);
  std::filesystem::current_path(before);
}

class DataFolderTest : public StorageTest {
 protected:
  // A folder of the test's with `mode`, and its path with a trailing '/'.
  std::string Folder(const std::string& name, mode_t mode) {
    std::filesystem::create_directories(Path(name));
    ::chmod(Path(name).c_str(), mode);
    return Path(name) + "/";
  }
};

TEST_F(DataFolderTest, TheProgramFolderWhenItPassesTheRuleElseTheXdgDataFolderWithTheLockBesideTheSettings) {
  const Account account{::geteuid(), Path("passwd-home")};
  const std::string mine = Folder("mine", 0755);
  const std::string readOnly = Folder("read-only", 0555);
  const std::string group = Folder("group", 02775);
  const std::string everyone = Folder("everyone", 01777);
  const std::string data = Path("data/");
  const std::string home = Path("home/");
  const auto beside = [&](const std::string& dir) { return Describe({dir, [&] {
                                                                      FileLocation settings(dir + "Settings.ini", "");
                                                                      settings.lockFolder = dir;
                                                                      return settings;
                                                                    }()}); };
  const auto xdg = [&](const std::string& dir, const std::string& fallback) {
    FileLocation settings(dir + "Settings.ini", fallback);
    settings.lockFolder = dir;
    return Describe({dir, settings});
  };
  struct Case {
    const char* name;
    std::optional<std::string> programDir;
    std::map<std::string, std::string> environment;
    std::string expected;
  };
  const Case cases[] = {
      {"a folder of the player's own", mine, {{"XDG_DATA_HOME", data}, {"HOME", home}}, beside(mine)},
      {"read-only, XDG_DATA_HOME set", readOnly, {{"XDG_DATA_HOME", data}, {"HOME", home}},
       xdg(data + "vaxtorin/", readOnly + "Settings.ini")},
      {"a group's folder, whose settings anyone of the group may have put there", group, {{"XDG_DATA_HOME", data}},
       xdg(data + "vaxtorin/", "")},
      {"a folder everyone may write", everyone, {{"XDG_DATA_HOME", data}}, xdg(data + "vaxtorin/", "")},
      {"read-only, XDG_DATA_HOME unset", readOnly, {{"HOME", home}},
       xdg(home + ".local/share/vaxtorin/", readOnly + "Settings.ini")},
      {"read-only, XDG_DATA_HOME relative", readOnly, {{"XDG_DATA_HOME", "data"}, {"HOME", home}},
       xdg(home + ".local/share/vaxtorin/", readOnly + "Settings.ini")},
      {"read-only, XDG_DATA_HOME with a slash at its end", readOnly, {{"XDG_DATA_HOME", data}},
       xdg(data + "vaxtorin/", readOnly + "Settings.ini")},
      {"read-only, neither XDG_DATA_HOME nor HOME", readOnly, {},
       xdg(Path("passwd-home/.local/share/vaxtorin/"), readOnly + "Settings.ini")},
      {"no program folder found", std::nullopt, {{"XDG_DATA_HOME", data}, {"HOME", home}}, xdg(data + "vaxtorin/", "")},
      {"no program folder found, XDG_DATA_HOME unset", std::nullopt, {{"HOME", home}},
       xdg(home + ".local/share/vaxtorin/", "")},
  };
  // Without root's rights, so that the folder's permission bits decide as they do for a player. Two
  // copies of one player, one started with XDG_RUNTIME_DIR and one without (sudo, su, cron), find
  // the same folders and the same lock.
  EXPECT_EQ(ErrorWithoutRootRights([&] {
              std::string mismatches;
              for (const Case& c : cases) {
                for (const char* runtime : {"", "/run/user/4243"}) {
                  auto environment = c.environment;
                  if (*runtime) environment["XDG_RUNTIME_DIR"] = runtime;
                  const std::string found = Describe(FindDataFolder(c.programDir, Environment(environment), account));
                  if (found != c.expected) {
                    mismatches += std::string(c.name) + (*runtime ? ", with XDG_RUNTIME_DIR" : "") + ": " + found + "; ";
                  }
                }
              }
              if (!mismatches.empty()) throw StorageError(mismatches);
            }),
            "");
}

// Two copies of one player, one started with XDG_RUNTIME_DIR and one without, write one at a time.
TEST_F(DataFolderTest, ACopyWithoutXdgRuntimeDirWaitsForOneWithIt) {
  const std::string program = Folder("game", 0700);
  const DataFolder with = FindDataFolder(program, Environment({{"XDG_RUNTIME_DIR", Folder("run", 0700)}}));
  const DataFolder without = FindDataFolder(program, Environment({}));
  // The copy with XDG_RUNTIME_DIR, in the middle of a write, holds the lock where it finds it.
  WriteStatus(with.settings, 0);
  const int holder = ::open((with.settings.lockFolder + kLockFileName).c_str(), O_RDONLY);
  ASSERT_GE(holder, 0);
  ASSERT_EQ(::flock(holder, LOCK_EX), 0);
  struct NoWait : FaultyFileSystem {
    NoWait() : FaultyFileSystem(0, Fault::Error) {}
    void Pause(int) override {}
  } fs;
  try {
    WithScrambledFile(without.settings, [](IniFile& ini) { ini.WriteInteger(kSection, "Status", 1); }, {}, fs);
    ADD_FAILURE() << "the copy without XDG_RUNTIME_DIR wrote while the other held the lock";
  } catch (const StorageError& error) {
    EXPECT_EQ(std::string(error.what()), "別の Vaxtorin が使用中のため、" + program + "Settings.ini に書き込めません");
  }
  ::close(holder);
  WriteStatus(without.settings);
  EXPECT_EQ(ReadValue(with.settings, "Status"), "1");
}

// Root after `su -m`, `su` or `sudo` keeps a player's HOME or XDG_DATA_HOME: it keeps its files in a
// data folder of its own account's, and makes nothing in the player's tree.
TEST_F(DataFolderTest, RootWithAPlayersHomeKeepsItsOwnDataFolderAndMakesNothingThere) {
  if (::geteuid() != 0) GTEST_SKIP() << "a player's folders need root to make";
  const std::string player = Folder("player", 0755);
  std::filesystem::create_directories(player + ".local/share");
  std::filesystem::create_directories(Path("program"));
  WritePlain(Path("program/Settings.ini"), "[Vaxtorin]\r\nLevel0=4\r\nName0=Ann\r\n");
  for (const std::string& at : {player, player + ".local", player + ".local/share", Path("program"),
                                Path("program/Settings.ini")}) {
    ASSERT_EQ(::chown(at.c_str(), kPlayerAccount, kPlayerAccount), 0);
  }
  ::chmod((player + ".local").c_str(), 0700);
  ::chmod(Path("program/Settings.ini").c_str(), 0600);
  const std::string before = Tree(player) + Tree(Path("program"));
  struct Row {
    const char* name;
    std::map<std::string, std::string> environment;
    std::optional<std::string> programDir;
  };
  const Row rows[] = {
      {"su -m: the player's HOME", {{"HOME", player}}, std::nullopt},
      {"the player's XDG_DATA_HOME and HOME", {{"XDG_DATA_HOME", player + ".local/share"}, {"HOME", player}}, std::nullopt},
      {"sudo ./vaxtorin in the player's copy", {{"HOME", player}}, Path("program/")},
  };
  for (const Row& row : rows) {
    RemoveFolder(Path("root-home"));
    const Account root{0, Folder("root-home", 0700)};
    const DataFolder folder = FindDataFolder(row.programDir, Environment(row.environment), root);
    EXPECT_EQ(folder.dir, root.home + ".local/share/vaxtorin/") << row.name;
    FakeRankingWindow ranking;
    ShowRanking(folder.settings, ranking);
    EXPECT_EQ(ranking.names[0], row.programDir ? "Ann" : "名無しさん") << row.name;
    WriteStatus(folder.settings);
    EXPECT_EQ(Tree(player) + Tree(Path("program")), before) << row.name;
    struct stat info {};
    ASSERT_EQ(::stat(folder.settings.path.c_str(), &info), 0) << row.name;
    EXPECT_EQ(info.st_mode & 07777, 0600u) << row.name;
  }

  // A root whose own home is the player's too: a clear refusal, and still nothing made there.
  const Account lost{0, player};
  const DataFolder folder = FindDataFolder(std::nullopt, Environment({{"HOME", player}}), lost);
  try {
    WriteStatus(folder.settings);
    ADD_FAILURE() << "root wrote into the player's tree";
  } catch (const StorageError& error) {
    EXPECT_EQ(std::string(error.what()),
              "フォルダー " + player + ".local/share はあなた専用ではない（ほかのユーザーのものか、ほかのユーザーも書き込める）ため、書き込みません");
  }
  EXPECT_EQ(Tree(player) + Tree(Path("program")), before);
}

TEST_F(DataFolderTest, SettingsBesideAReadOnlyProgramAreReadUntilTheFirstWriteCopiesThemAndNeverWrittenThere) {
  const std::string program = Path("system/");
  std::filesystem::create_directory(program);
  const std::string beside = "[Vaxtorin]\r\nAlpha=1\r\nAlphaBlend=120\r\nLevel0=8\r\nName0=Ann\r\n";
  WritePlain(program + "Settings.ini", beside);
  ::chmod((program + "Settings.ini").c_str(), 0644);
  ::chmod(program.c_str(), 0555);
  // The data folder's parents do not exist yet either.
  const auto environment = Environment({{"XDG_DATA_HOME", Path("home/.local/share")}});
  const std::string data = Path("home/.local/share/vaxtorin/");

  // Reading: the settings and the ranking beside the program; nothing is made.
  EXPECT_EQ(ErrorWithoutRootRights([&] {
              const DataFolder folder = FindDataFolder(program, environment);
              if (ReadValue(folder.settings, "Alpha") != "1" || ReadValue(folder.settings, "AlphaBlend") != "120") {
                throw StorageError("settings");
              }
              FakeRankingWindow ranking;
              ShowRanking(folder.settings, ranking);
              if (ranking.moves[0] != "8手" || ranking.names[0] != "Ann") throw StorageError("ranking");
            }),
            "");
  EXPECT_FALSE(Exists(Path("home")));

  // The first write starts from a copy of them, in a folder private to the player.
  EXPECT_EQ(ErrorWithoutRootRights([&] { WriteStatus(FindDataFolder(program, environment).settings); }), "");
  EXPECT_EQ(ReadPlain(data + "Settings.ini"),
            "[Vaxtorin]\r\nAlpha=1\r\nAlphaBlend=120\r\nLevel0=8\r\nName0=Ann\r\nStatus=1\r\n");
  for (const std::string& folder : {Path("home"), Path("home/.local"), Path("home/.local/share"), data}) {
    EXPECT_EQ(std::filesystem::status(folder).permissions(), std::filesystem::perms::owner_all) << folder;
  }
  EXPECT_EQ(ReadPlain(program + "Settings.ini"), beside);
  EXPECT_EQ(FolderNames(program), std::vector<std::string>{"Settings.ini"});

  // From then on the copy is the player's: nothing else comes from beside the program.
  WritePlain(program + "Settings.ini", "[Vaxtorin]\r\nLevel0=2\r\nName0=Zed\r\n");
  EXPECT_EQ(ErrorWithoutRootRights([&] {
              FakeRankingWindow ranking;
              ShowRanking(FindDataFolder(program, environment).settings, ranking);
              if (ranking.moves[0] != "8手") throw StorageError("read beside the program: " + ranking.moves[0]);
            }),
            "");
}

TEST_F(DataFolderTest, AFallbackThePlayerCannotOpenOrThatIsTooLargeCountsAsAbsent) {
  const std::string program = Path("system/");
  std::filesystem::create_directory(program);
  const auto environment = Environment({{"XDG_DATA_HOME", Path("data")}});
  struct Row {
    const char* name;
    std::function<void(const std::string&)> make;
  };
  const Row rows[] = {
      {"a file only its owner may read, as an administrator with umask 077 leaves it",
       [](const std::string& at) {
         WritePlain(at, "[Vaxtorin]\r\nAlphaBlend=120\r\n");
         ::chmod(at.c_str(), 0000);
       }},
      {"a link to the terminal", [](const std::string& at) { ASSERT_EQ(::symlink("/dev/tty", at.c_str()), 0); }},
      {"a link to a folder of no one's", [](const std::string& at) { ASSERT_EQ(::symlink("/nonexistent/x", at.c_str()), 0); }},
      {"a file larger than the game's own can grow, its keys first",
       [](const std::string& at) {
         WritePlain(at, "[Vaxtorin]\r\nStatus=2\r\n");
         ASSERT_EQ(::truncate(at.c_str(), kLargestFallbackBytes + 1), 0);
       }},
  };
  for (const Row& row : rows) {
    ::chmod(program.c_str(), 0755);
    std::filesystem::remove(program + "Settings.ini");
    row.make(program + "Settings.ini");
    ::chmod(program.c_str(), 0555);
    std::filesystem::remove_all(Path("data"));
    EXPECT_EQ(ErrorWithoutRootRights([&] {
                const DataFolder folder = FindDataFolder(program, environment);
                if (!ReadValue(folder.settings, "Status").empty()) throw StorageError("not the defaults");
                WriteStatus(folder.settings);
              }),
              "")
        << row.name;
    EXPECT_EQ(ReadPlain(Path("data/vaxtorin/Settings.ini")), "[Vaxtorin]\r\nStatus=1\r\n")
        << row.name;
  }
}

// What stands at $XDG_DATA_HOME/vaxtorin and is not the player's is never read or written: a folder
// that others may write is refused with a message; another account's link, or a path the player
// cannot search, is passed over for the player's home.
TEST_F(DataFolderTest, ADataFolderThatIsNotThePlayersOwnIsNeverUsed) {
  const std::string stored = "[Vaxtorin]\r\nAlphaBlend=120\r\n";
  struct Row {
    const char* name;
    std::function<bool()> plant;  // false: cannot be had here
    std::string error;            // what a write says; empty: it works
    std::string data;             // where the settings are, when they are read and written
  };
  const std::string own = Path("own");
  const std::string home = Path("home/.local/share/vaxtorin/Settings.ini");
  const std::string notYours =
      "フォルダー " + Path("share/vaxtorin") + " はあなた専用ではない（ほかのユーザーのものか、ほかのユーザーも書き込める）ため、書き込みません";
  const Row rows[] = {
      {"a folder everyone may write",
       [&] {
         std::filesystem::create_directories(Path("share/vaxtorin"));
         WritePlain(Path("share/vaxtorin/Settings.ini"), stored);
         ::chmod(Path("share/vaxtorin").c_str(), 0777);
         return true;
       },
       notYours, ""},
      {"another account's link to its own folder",
       [&] {
         if (::geteuid() != 0) return false;
         std::filesystem::create_directories(Path("share"));
         std::filesystem::create_directories(Path("theirs"));
         WritePlain(Path("theirs/Settings.ini"), stored);
         ::chmod(Path("theirs").c_str(), 0700);
         return ::symlink(Path("theirs").c_str(), Path("share/vaxtorin").c_str()) == 0 &&
                ::chown(Path("theirs").c_str(), 4242, 4242) == 0 && ::lchown(Path("share/vaxtorin").c_str(), 4242, 4242) == 0;
       },
       "", home},
      {"the player's own link to a folder of the player's",
       [&] {
         std::filesystem::create_directories(Path("share"));
         std::filesystem::create_directories(own);
         ::chmod(own.c_str(), 0700);
         WritePlain(own + "/Settings.ini", stored);
         return ::symlink(own.c_str(), Path("share/vaxtorin").c_str()) == 0;
       },
       "", own + "/Settings.ini"},
      {"a parent the player cannot search",
       [&] {
         std::filesystem::create_directories(Path("share/vaxtorin"));
         WritePlain(Path("share/vaxtorin/Settings.ini"), stored);
         ::chmod(Path("share").c_str(), 0);
         return true;
       },
       "", home},
  };
  for (const Row& row : rows) {
    RemoveFolder(Path("share"));
    RemoveFolder(Path("theirs"));
    RemoveFolder(Path("home"));
    RemoveFolder(own);
    if (!row.plant()) {
      std::printf("[ SKIPPED ] %s: needs root\n", row.name);
      continue;
    }
    const auto found = [&] {
      return FindDataFolder(std::nullopt, Environment({{"XDG_DATA_HOME", Path("share")}}), {::geteuid(), Path("home")});
    };
    EXPECT_EQ(ErrorWithoutRootRights([&] {
                const bool stored120 = row.data == own + "/Settings.ini";
                if (ReadValue(found().settings, "AlphaBlend") != (stored120 ? "120" : "")) throw StorageError("read");
              }),
              "")
        << row.name;
    EXPECT_EQ(ErrorWithoutRootRights([&] { WriteStatus(found().settings); }), row.error) << row.name;
    ::chmod(Path("share").c_str(), 0755);
    for (const std::string& planted : {Path("share/vaxtorin/Settings.ini"), Path("theirs/Settings.ini")}) {
      if (Exists(planted) && (row.data.empty() || !std::filesystem::equivalent(planted, row.data))) {
        EXPECT_EQ(ReadPlain(planted), stored) << row.name << ": " << planted;
      }
    }
    if (!row.data.empty()) {
      EXPECT_NE(ReadPlain(row.data).find("Status=1"), std::string::npos) << row.name;
    }
  }
}

}  // namespace
}  // namespace vaxtorin
