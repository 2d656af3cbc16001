// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Vaxtorin Team
// Where the player's files live: the program's folder when the player can write it, else the XDG data
// folder; the settings beside a read-only program read until the first write, which copies them.
#include "files/data_folder.h"

#include <fcntl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <functional>
#include <map>

#include "fakes.h"
#include "files/with_scrambled_file.h"
#include "ranking/ranking.h"
#include "files/settings.h"
#include "files/file_fixture.h"

namespace vaxtorin {
namespace {

using namespace vaxtorin::testing;

EnvironmentReader Environment(std::map<std::string, std::string> values) {
  return [values = std::move(values)](const char* name) {
    const auto found = values.find(name);
    return found == values.end() ? std::string() : found->second;
  };
}

std::string Describe(const DataFolder& folder) {
  std::string places;
  for (const LockPlace& place : folder.settings.lockPlaces) places += " " + place.folder + (place.make ? " (made)" : "");
  return folder.dir + " | " + folder.settings.path + " | fallback " + folder.settings.fallback + " | private folder " +
         (folder.settings.privateFolder ? "yes" : "no") + " | lock in" + places;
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

class DataFolderTest : public StorageTest {};

TEST_F(DataFolderTest, TheProgramFolderWhenThePlayerCanWriteItElseTheXdgDataFolder) {
  const std::string mine = Path("mine/");
  const std::string system = Path("system/");
  std::filesystem::create_directory(mine);
  std::filesystem::create_directory(system);
  ::chmod(system.c_str(), 0555);
  const auto beside = [&](const std::string& runtime, const std::string& data) {
    FileLocation settings(mine + "Settings.ini");
    if (!runtime.empty()) settings.lockPlaces.push_back({runtime, false});
    settings.lockPlaces.push_back({mine, false});
    settings.lockPlaces.push_back({data, true});
    return DataFolder{mine, settings};
  };
  // The player's lock: in the runtime folder when there is one, else in the data folder.
  const auto xdg = [&](const std::string& dir, const std::string& fallback, const std::string& runtime = "") {
    FileLocation settings(dir + "Settings.ini", fallback, true);
    if (!runtime.empty()) settings.lockPlaces.push_back({runtime, false});
    settings.lockPlaces.push_back({dir, true});
    return DataFolder{dir, settings};
  };
  struct Case {
    const char* name;
    std::optional<std::string> programDir;
    std::map<std::string, std::string> environment;
    DataFolder expected;
  };
  const Case cases[] = {
      {"a folder the player can write", mine, {{"XDG_DATA_HOME", "/data"}, {"HOME", "/home/p"}},
       beside("", "/data/vaxtorin/")},
      {"a folder the player can write, with a runtime folder", mine,
       {{"XDG_RUNTIME_DIR", "/run/user/7"}, {"HOME", "/home/p"}}, beside("/run/user/7", "/home/p/.local/share/vaxtorin/")},
      {"read-only, XDG_DATA_HOME set", system, {{"XDG_DATA_HOME", "/data"}, {"HOME", "/home/p"}},
       xdg("/data/vaxtorin/", system + "Settings.ini")},
      {"read-only, with a runtime folder", system, {{"XDG_RUNTIME_DIR", "/run/user/7"}, {"XDG_DATA_HOME", "/data"}},
       xdg("/data/vaxtorin/", system + "Settings.ini", "/run/user/7")},
      {"read-only, a relative runtime folder", system, {{"XDG_RUNTIME_DIR", "run"}, {"XDG_DATA_HOME", "/data"}},
       xdg("/data/vaxtorin/", system + "Settings.ini")},
      {"read-only, XDG_DATA_HOME unset", system, {{"HOME", "/home/p"}},
       xdg("/home/p/.local/share/vaxtorin/", system + "Settings.ini")},
      {"read-only, XDG_DATA_HOME relative", system, {{"XDG_DATA_HOME", "data"}, {"HOME", "/home/p"}},
       xdg("/home/p/.local/share/vaxtorin/", system + "Settings.ini")},
      {"read-only, XDG_DATA_HOME with a slash at its end", system, {{"XDG_DATA_HOME", "/data/"}},
       xdg("/data/vaxtorin/", system + "Settings.ini")},
      {"no program folder found", std::nullopt, {{"XDG_DATA_HOME", "/data"}, {"HOME", "/home/p"}},
       xdg("/data/vaxtorin/", "")},
      {"no program folder found, XDG_DATA_HOME unset", std::nullopt, {{"HOME", "/home/p"}},
       xdg("/home/p/.local/share/vaxtorin/", "")},
  };
  // Without root's rights, so that the folder's permission bits decide as they do for a player.
  EXPECT_EQ(ErrorWithoutRootRights([&] {
              std::string mismatches;
              for (const Case& c : cases) {
                const DataFolder found = FindDataFolder(c.programDir, Environment(c.environment));
                if (!(found.dir == c.expected.dir && found.settings == c.expected.settings)) {
                  mismatches += std::string(c.name) + ": " + Describe(found) + "; ";
                }
              }
              if (!mismatches.empty()) throw StorageError(mismatches);
            }),
            "");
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
              if (LoadSettings(folder.settings) != Settings{.alpha = true, .alphaBlend = 120}) throw StorageError("settings");
              FakeRankingWindow ranking;
              ShowRanking(folder.settings, ranking);
              if (ranking.moves[0] != "8手" || ranking.names[0] != "Ann") throw StorageError("ranking");
            }),
            "");
  EXPECT_FALSE(Exists(Path("home")));

  // The first write starts from a copy of them, in a folder private to the player.
  EXPECT_EQ(ErrorWithoutRootRights([&] { SaveSettings(FindDataFolder(program, environment).settings, Settings{.status = 1}); }), "");
  EXPECT_EQ(ReadPlain(data + "Settings.ini"),
            "[Vaxtorin]\r\nAlpha=0\r\nAlphaBlend=255\r\nLevel0=8\r\nName0=Ann\r\njoshi=0\r\nStatus=1\r\n");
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

TEST_F(DataFolderTest, AFallbackThePlayerCannotOpenCountsAsAbsent) {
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
  };
  for (const Row& row : rows) {
    ::chmod(program.c_str(), 0755);
    std::filesystem::remove(program + "Settings.ini");
    row.make(program + "Settings.ini");
    ::chmod(program.c_str(), 0555);
    std::filesystem::remove_all(Path("data"));
    EXPECT_EQ(ErrorWithoutRootRights([&] {
                const DataFolder folder = FindDataFolder(program, environment);
                if (LoadSettings(folder.settings) != Settings{}) throw StorageError("not the defaults");
                SaveSettings(folder.settings, Settings{.status = 1});
              }),
              "")
        << row.name;
    EXPECT_EQ(ReadPlain(Path("data/vaxtorin/Settings.ini")), "[Vaxtorin]\r\nAlpha=0\r\nAlphaBlend=255\r\njoshi=0\r\nStatus=1\r\n")
        << row.name;
  }
}

TEST_F(DataFolderTest, ADataFolderThatIsNotThePlayersOwnIsNeverUsed) {
  const std::string stored = "[Vaxtorin]\r\nAlphaBlend=120\r\n";
  struct Row {
    const char* name;
    std::function<bool()> plant;  // false: cannot be had here
    std::string error;            // what a write says; empty: it works
    std::string data;             // where the settings are, when they are read and written
  };
  const std::string own = Path("own");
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
       notYours,
       ""},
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
       notYours,
       ""},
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
       Path("share/vaxtorin/Settings.ini") + " に書き込めません", ""},
  };
  for (const Row& row : rows) {
    RemoveFolder(Path("share"));
    RemoveFolder(Path("theirs"));
    RemoveFolder(own);
    if (!row.plant()) {
      std::printf("[ SKIPPED ] %s: needs root\n", row.name);
      continue;
    }
    const DataFolder folder = FindDataFolder(std::nullopt, Environment({{"XDG_DATA_HOME", Path("share")}}));
    EXPECT_EQ(ErrorWithoutRootRights([&] {
                if (LoadSettings(folder.settings).alphaBlend != (row.data.empty() ? 255 : 120)) throw StorageError("read");
              }),
              "")
        << row.name;
    EXPECT_EQ(ErrorWithoutRootRights([&] { SaveSettings(folder.settings, Settings{.status = 1}); }), row.error) << row.name;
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
