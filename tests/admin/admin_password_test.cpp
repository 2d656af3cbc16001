// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Vaxtorin Team
// The administrator's password: only its hash is stored; the default, a change, a damaged store,
// and the tool that sets it.
#include "admin/admin_password.h"

#include <fcntl.h>
#include <grp.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <vector>

#include "files/with_scrambled_file.h"
#include "files/file_fixture.h"

namespace vaxtorin {
namespace {

using namespace vaxtorin::testing;

class AdminPasswordTest : public StorageTest {
 protected:
  std::string settings() const { return Path("Settings.ini"); }
  bool Opens(const std::string& typed) { return VerifyAdminPassword(ReadAdminPasswordHash(settings()), typed); }

  // Runs a copy of the password tool from the test's folder with `input` on its standard input.
  int RunTool(const std::string& arguments, const std::string& input) {
    std::filesystem::copy_file(VAXTORIN_PASSWORD_TOOL, Path("vaxtorin-password"));
    const std::string command = "'" + Path("vaxtorin-password") + "' " + arguments + " 2>/dev/null";
    FILE* tool = ::popen(command.c_str(), "w");
    if (!tool) return -1;
    std::fputs(input.c_str(), tool);
    const int status = ::pclose(tool);
    std::filesystem::remove(Path("vaxtorin-password"));
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  }
};

TEST_F(AdminPasswordTest, WithNothingStoredTheDefaultOpensExactlyAsTyped) {
  EXPECT_TRUE(Opens("quorbetz"));
  for (const char* typed : {"Quorbetz", "quorbet", "quorbetz ", ""}) EXPECT_FALSE(Opens(typed)) << typed;
  EXPECT_FALSE(Exists(settings()));
}

TEST_F(AdminPasswordTest, AStoredPasswordIsOnlyAHashAndReplacesTheDefault) {
  StoreAdminPassword(settings(), "新しい合言葉");
  const std::string plain = ReadPlain(settings());
  EXPECT_EQ(plain.find("新しい"), std::string::npos);
  EXPECT_NE(plain.find("AdminPassword=$argon2id$"), std::string::npos) << plain;
  EXPECT_TRUE(Opens("新しい合言葉"));
  EXPECT_FALSE(Opens("quorbetz"));
  // Salted: the same password hashes differently each time.
  EXPECT_NE(HashAdminPassword("same"), HashAdminPassword("same"));
  StoreAdminPassword(settings(), "");
  EXPECT_TRUE(Opens("quorbetz"));
}

TEST_F(AdminPasswordTest, ADamagedStoreOpensForNoPassword) {
  for (const std::string& damaged :
       {std::string("quorbetz"), std::string(kDefaultAdminPasswordHash).substr(0, 40), std::string(200, '$'),
        std::string(kDefaultAdminPasswordHash) + "x"}) {
    WithScrambledFile(settings(), [&](IniFile& ini) { Write(ini, keys::kAdminPassword, damaged); });
    EXPECT_FALSE(Opens("quorbetz")) << damaged;
    EXPECT_FALSE(Opens(damaged)) << damaged;
  }
}

TEST_F(AdminPasswordTest, TheToolSetsThePasswordAskedTwiceAndPutsTheDefaultBack) {
  WithScrambledFile(settings(), [&](IniFile& ini) { Write(ini, keys::kAdminPassword, std::string("damaged")); });
  EXPECT_EQ(RunTool("", "one\ntwo\n"), 1);  // the two do not match: nothing changes
  EXPECT_FALSE(Opens("one"));
  EXPECT_EQ(RunTool("", "\n\n"), 1);  // empty
  EXPECT_EQ(RunTool("--what", ""), 2);
  EXPECT_EQ(RunTool("", "s3cret\ns3cret\n"), 0);
  EXPECT_TRUE(Opens("s3cret"));
  EXPECT_EQ(RunTool("--default", ""), 0);
  EXPECT_TRUE(Opens("quorbetz"));
  EXPECT_FALSE(Opens("s3cret"));
}

// Runs `tool --default` as a player: as the user nobody when the test runs as root, else as the test's
// own user; with only `environment`. With `deepFolder`,
// the tool is first copied into a folder whose path is longer than the kernel reports for a program
// (so that it cannot find its own folder) and run from there. Returns the tool's exit status.
int RunToolAsNobody(const std::string& tool, std::vector<std::string> environment, const std::string& deepFolder = "") {
  const pid_t child = ::fork();
  if (child == 0) {
    if (::geteuid() == 0 && (::setgroups(0, nullptr) != 0 || ::setgid(65534) != 0 || ::setuid(65534) != 0)) ::_exit(90);
    std::string program = tool;
    if (!deepFolder.empty()) {
      if (::chdir(deepFolder.c_str()) != 0) ::_exit(91);
      for (int level = 0; level < 18; ++level) {
        const std::string name(250, static_cast<char>('a' + level));
        if (::mkdir(name.c_str(), 0755) != 0 || ::chdir(name.c_str()) != 0) ::_exit(92);
      }
      std::filesystem::copy_file(tool, "vaxtorin-password");
      std::filesystem::permissions("vaxtorin-password", std::filesystem::perms::owner_all);
      program = "./vaxtorin-password";
    }
    std::vector<char*> variables;
    for (std::string& variable : environment) variables.push_back(variable.data());
    variables.push_back(nullptr);
    char* arguments[] = {program.data(), const_cast<char*>("--default"), nullptr};
    const int quiet = ::open("/dev/null", O_WRONLY);
    ::dup2(quiet, STDERR_FILENO);
    ::execve(program.c_str(), arguments, variables.data());
    ::_exit(93);
  }
  int status = 0;
  ::waitpid(child, &status, 0);
  return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

TEST_F(AdminPasswordTest, TheToolStoresWhereTheGameReadsUnderEachRuleOfTheDataFolder) {
  // A player's own folders, and a program folder of the system's that the player cannot write.
  ::chmod(dir_.c_str(), 0755);
  for (const char* name : {"mine", "home", "data", "deep", "system"}) {
    std::filesystem::create_directory(Path(name));
    if (::geteuid() == 0) {
      ASSERT_EQ(::chown(Path(name).c_str(), 65534, 65534), 0);
    }
  }
  for (const char* folder : {"mine", "system"}) {
    std::filesystem::copy_file(VAXTORIN_PASSWORD_TOOL, Path(folder) + "/vaxtorin-password");
  }
  ::chmod(Path("system").c_str(), 0555);
  // A copy that the player may read, wherever the build tree is and whatever its umask.
  std::filesystem::copy_file(VAXTORIN_PASSWORD_TOOL, Path("vaxtorin-password"));
  ::chmod(Path("vaxtorin-password").c_str(), 0755);
  struct Case {
    const char* name;
    const char* toolFolder;  // nullptr: a folder the tool cannot find
    std::vector<std::string> environment;
    std::string settings;    // where the hash lands
  };
  const std::string home = "HOME=" + Path("home");
  const std::string xdg = "XDG_DATA_HOME=" + Path("data");
  const Case cases[] = {
      {"a folder the player can write", "mine", {home, xdg}, Path("mine/Settings.ini")},
      {"read-only, XDG_DATA_HOME set", "system", {home, xdg}, Path("data/vaxtorin/Settings.ini")},
      {"read-only, XDG_DATA_HOME unset", "system", {home}, Path("home/.local/share/vaxtorin/Settings.ini")},
      {"read-only, XDG_DATA_HOME relative", "system", {home, "XDG_DATA_HOME=data"},
       Path("home/.local/share/vaxtorin/Settings.ini")},
      {"no program folder found", nullptr, {home, xdg}, Path("data/vaxtorin/Settings.ini")},
  };
  const std::string places[] = {Path("mine/Settings.ini"), Path("system/Settings.ini"), Path("data/vaxtorin/Settings.ini"),
                                Path("home/.local/share/vaxtorin/Settings.ini"), Path("deep/Settings.ini")};
  for (const Case& c : cases) {
    const int status = c.toolFolder ? RunToolAsNobody(Path(c.toolFolder) + "/vaxtorin-password", c.environment)
                                    : RunToolAsNobody(Path("vaxtorin-password"), c.environment, Path("deep"));
    EXPECT_EQ(status, 0) << c.name;
    for (const std::string& place : places) {
      EXPECT_EQ(Exists(place), place == c.settings) << c.name << ": " << place;
      if (Exists(place)) {
        EXPECT_NE(ReadPlain(place).find("AdminPassword="), std::string::npos) << c.name;
        std::filesystem::remove(place);
      }
    }
  }
  // A path that long is too long for the fixture to walk; rm works through descriptors.
  EXPECT_EQ(std::system(("rm -rf '" + Path("deep") + "'").c_str()), 0);
}

TEST_F(AdminPasswordTest, ADistributionsToolWritesNothingBesideItselfWhoeverRunsIt) {
  // Installed as a distribution installs it, in a folder that whoever runs the test can write (root
  // can write /usr/games).
  std::filesystem::create_directory(Path("games"));
  std::filesystem::copy_file(VAXTORIN_SYSTEM_LAYOUT_PASSWORD_TOOL, Path("games/vaxtorin-password"));
  const std::string command = "env -i HOME='" + Path("home") + "' '" + Path("games/vaxtorin-password") + "' --default 2>/dev/null";
  EXPECT_EQ(std::system(command.c_str()), 0);
  EXPECT_EQ(FolderNames(Path("games")), std::vector<std::string>{"vaxtorin-password"});
  EXPECT_NE(ReadPlain(Path("home/.local/share/vaxtorin/Settings.ini")).find("AdminPassword="), std::string::npos);
}

}  // namespace
}  // namespace vaxtorin
