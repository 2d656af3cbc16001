// Where the player's files live: the program's folder when the player can write it, else the XDG data
// folder; the settings beside a read-only program read until the first write, which copies them.
#include "storage/data_folder.h"

#include <fcntl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <map>

#include "fakes.h"
#include "storage/access_bracket.h"
#include "storage/ranking.h"
#include "storage/settings.h"
#include "storage/storage_fixture.h"

namespace vaxtorin {
namespace {

using namespace vaxtorin::testing;

// Checks which folder FindDataFolder picks and which settings file is then read and written.
// Environment supplies the variables of a case in place of the real ones, and Describe puts a
// result into words for a failure message. One test compares the choice itself over a table; the
// last follows a single settings file through a read, the first write and a later read. Steps that
// depend on permission bits run inside ErrorWithoutRootRights, which hands an error back as text,
// so their bodies throw StorageError where other tests would use EXPECT.
EnvironmentReader Environment(std::map<std::string, std::string> values) {
  // The reader owns the map, so it stays usable after the argument is gone.
  return [values = std::move(values)](const char* name) {
    const auto found = values.find(name);
    // A variable missing from the map reads as an empty string, so unset and empty look the same
    // to the code under test.
    return found == values.end() ? std::string() : found->second;
  };
}

std::string Describe(const DataFolder& folder) {
  return folder.dir + " | " + folder.settings.path + " | fallback " + folder.settings.fallback + " | makes folder " +
         (folder.settings.makeFolder ? "yes" : "no");
}

TEST(ProgramDir, IsTheFolderOfTheRunningExecutableWhateverTheWorkingFolder) {
  const std::optional<std::string> dir = ProgramDir();
  ASSERT_TRUE(dir);
  EXPECT_TRUE(dir->ends_with('/'));
  // This holds only while a file named logic_tests stands beside the running executable.
  EXPECT_TRUE(std::filesystem::exists(*dir + "logic_tests"));
  const auto before = std::filesystem::current_path();
  std::filesystem::current_path("/");
  EXPECT_EQ(ProgramDir(), dir);
  // The working folder belongs to the whole process, so it must be put back for the tests that
  // follow. The check above is an EXPECT, which lets the test reach this line even when it fails.
  std::filesystem::current_path(before);
}

class DataFolderTest : public StorageTest {};

TEST_F(DataFolderTest, TheProgramFolderWhenThePlayerCanWriteItElseTheXdgDataFolder) {
  const std::string mine = Path("mine/");
  const std::string system = Path("system/");
  std::filesystem::create_directory(mine);
  std::filesystem::create_directory(system);
  ::chmod(system.c_str(), 0555);
  const FileLocation besideMine(mine + "Settings.ini");
  // Builds the result expected away from the program's folder: the settings go into dir, may be
  // read from fallback until then, and the folder may have to be made. An empty fallback means
  // there is no program folder to read from.
  const auto xdg = [&](const std::string& dir, const std::string& fallback) {
    return DataFolder{dir, FileLocation(dir + "Settings.ini", fallback, true)};
  };
  struct Case {
    const char* name;
    std::optional<std::string> programDir;
    std::map<std::string, std::string> environment;
    DataFolder expected;
  };
  // Two cases turn on the form of XDG_DATA_HOME. The relative "data" is ignored, so HOME gives
  // /home/p/.local/share/vaxtorin/, while "/data/" and "/data" both give /data/vaxtorin/ without a
  // doubled slash.
  const Case cases[] = {
      {"a folder the player can write", mine, {{"XDG_DATA_HOME", "/data"}, {"HOME", "/home/p"}}, {mine, besideMine}},
      {"read-only, XDG_DATA_HOME set", system, {{"XDG_DATA_HOME", "/data"}, {"HOME", "/home/p"}},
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
              // Mismatches are gathered over the whole table before the throw, so one run names
              // every wrong case and not just the first.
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
              FakeRankingView ranking;
              ShowRanking(folder.settings, ranking);
              if (ranking.moves[0] != "8手" || ranking.names[0] != "Ann") throw StorageError("ranking");
            }),
            "");
  EXPECT_FALSE(Exists(Path("home")));

  // The first write starts from a copy of them, in a folder private to the player.
  EXPECT_EQ(ErrorWithoutRootRights([&] { SaveSettings(FindDataFolder(program, environment).settings, Settings{.status = 1}); }), "");
  // Alpha goes from 1 to 0 and AlphaBlend from 120 to 255 on their old lines, since the save
  // writes the values of a Settings that sets only status. Level0 and Name0 come through from the
  // copy, and joshi and Status, which the copy lacked, are added at the end.
  EXPECT_EQ(ReadPlain(data + "Settings.ini"),
            "[Vaxtorin]\r\nAlpha=0\r\nAlphaBlend=255\r\nLevel0=8\r\nName0=Ann\r\njoshi=0\r\nStatus=1\r\n");
  // None of these four folders existed before the save, so it made each of them. The comparison is
  // exact: one extra bit for group or others fails it.
  for (const std::string& folder : {Path("home"), Path("home/.local"), Path("home/.local/share"), data}) {
    EXPECT_EQ(std::filesystem::status(folder).permissions(), std::filesystem::perms::owner_all) << folder;
  }
  EXPECT_EQ(ReadPlain(program + "Settings.ini"), beside);
  EXPECT_EQ(FolderNames(program), std::vector<std::string>{"Settings.ini"});

  // From then on the copy is the player's: nothing else comes from beside the program.
  WritePlain(program + "Settings.ini", "[Vaxtorin]\r\nLevel0=2\r\nName0=Zed\r\n");
  // The file beside the program now says 2 and Zed. Still seeing 8 shows that the fallback is no
  // longer read once the data folder has its own file.
  EXPECT_EQ(ErrorWithoutRootRights([&] {
              FakeRankingView ranking;
              ShowRanking(FindDataFolder(program, environment).settings, ranking);
              if (ranking.moves[0] != "8手") throw StorageError("read beside the program: " + ranking.moves[0]);
            }),
            "");
}

}  // namespace
}  // namespace vaxtorin
