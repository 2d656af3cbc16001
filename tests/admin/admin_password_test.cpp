// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Vaxtorin Team
// The administrator's password: only its hash is stored; the default, a change, a damaged store,
// and the tool that sets it.
#include "admin/admin_password.h"

#include <fcntl.h>
#include <poll.h>
#include <pty.h>
#include <signal.h>
#include <sys/ioctl.h>
#include <termios.h>
#include <sodium.h>
#include <grp.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <functional>
#include <vector>

#include "admin/sodium_library.h"
#include "files/storage_error.h"
#include "files/with_scrambled_file.h"
#include "files/file_fixture.h"
#include "files/file_keys.h"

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
    WithScrambledFile(settings(), [&](IniFile& ini) { ini.WriteString(kSection, "AdminPassword", damaged); });
    EXPECT_FALSE(Opens("quorbetz")) << damaged;
    EXPECT_FALSE(Opens(damaged)) << damaged;
  }
}

// A planted hash that asks for more than the game's own cost is refused at once, as a wrong password:
// "t=4294967295" would check for years.
TEST_F(AdminPasswordTest, AHashThatCostsMoreThanTheGamesOwnOpensForNoPassword) {
  const std::string games = HashAdminPassword("quorbetz");
  const HashCost own = CostOf(games).value();
  EXPECT_TRUE(WithinTheGamesCost(own));
  struct Row {
    const char* name;
    unsigned long long opslimit;
    std::size_t memlimit;
    bool opens;
  };
  const Row rows[] = {
      {"the game's own cost", crypto_pwhash_OPSLIMIT_INTERACTIVE, crypto_pwhash_MEMLIMIT_INTERACTIVE, true},
      {"fewer passes and less memory", crypto_pwhash_OPSLIMIT_MIN, crypto_pwhash_MEMLIMIT_INTERACTIVE / 4, true},
      {"one pass more", crypto_pwhash_OPSLIMIT_INTERACTIVE + 1, crypto_pwhash_MEMLIMIT_INTERACTIVE, false},
      {"twice the memory", crypto_pwhash_OPSLIMIT_INTERACTIVE, 2 * crypto_pwhash_MEMLIMIT_INTERACTIVE, false},
  };
  for (const Row& row : rows) {
    char hash[crypto_pwhash_STRBYTES];
    ASSERT_EQ(crypto_pwhash_str(hash, "quorbetz", 8, row.opslimit, row.memlimit), 0) << row.name;
    EXPECT_EQ(VerifyAdminPassword(hash, "quorbetz"), row.opens) << row.name << ": " << hash;
  }
  // Costs no one would wait for, as they stand in the file: refused without being tried.
  for (const char* planted : {"$argon2id$v=19$m=65536,t=4294967295,p=1$8oMCd7DlSaFy3L2ntaaOog$BhXmtangYsKESHpwXZSVDS/QD9RWrEWOnyNceL7eyu4",
                                     "$argon2id$v=19$m=4294967295,t=2,p=1$8oMCd7DlSaFy3L2ntaaOog$BhXmtangYsKESHpwXZSVDS/QD9RWrEWOnyNceL7eyu4",
                                     "$argon2id$v=19$m=65536,t=2,p=255$8oMCd7DlSaFy3L2ntaaOog$BhXmtangYsKESHpwXZSVDS/QD9RWrEWOnyNceL7eyu4",
                                     "$argon2id$v=19$m=65536,t=99999999999999999999999,p=1$8oMCd7DlSaFy3L2ntaaOog$BhX"}) {
    const std::optional<HashCost> cost = CostOf(planted);
    EXPECT_FALSE(cost && WithinTheGamesCost(*cost)) << planted;
    EXPECT_FALSE(VerifyAdminPassword(planted, "quorbetz")) << planted;
  }
  EXPECT_TRUE(VerifyAdminPassword(kDefaultAdminPasswordHash, "quorbetz"));
}

// From a pipe the tool reads one line, and stores it (`echo secret | vaxtorin-password`).
// libsodium is loaded when first needed: the one the build was made against works, and a missing
// one is said by its name, as the player sees it, instead of stopping the program.
TEST(SodiumLibrary, TheBuildsLibraryLoadsAndAMissingOneIsToldByName) {
  const SodiumFunctions& sodium = Sodium();
  char hash[crypto_pwhash_STRBYTES];
  ASSERT_EQ(sodium.pwhashStr(hash, "quorbetz", 8, crypto_pwhash_OPSLIMIT_MIN, crypto_pwhash_MEMLIMIT_MIN), 0);
  EXPECT_EQ(sodium.pwhashStrVerify(hash, "quorbetz", 8), 0);
  EXPECT_NE(sodium.pwhashStrVerify(hash, "quorbetZ", 8), 0);
  try {
    LoadSodium("libvaxtorin-no-such-sodium.so.23");
    FAIL() << "a missing library loaded";
  } catch (const StorageError& error) {
    EXPECT_STREQ(error.what(),
                 "パスワードの確認に必要なライブラリ libvaxtorin-no-such-sodium.so.23 を読み込めません"
                 "（libsodium をインストールしてください）");
  }
  // A library without libsodium's functions is no libsodium either.
  EXPECT_THROW(LoadSodium("libc.so.6"), StorageError);
}

TEST_F(AdminPasswordTest, TheToolSetsAPasswordFromAPipeAndPutsTheDefaultBack) {
  WithScrambledFile(settings(), [&](IniFile& ini) { ini.WriteString(kSection, "AdminPassword", "damaged"); });
  struct Row {
    const char* arguments;
    const char* input;
    int status;
    const char* opens;  // the password that opens afterwards, when one does
  };
  const Row rows[] = {
      {"", "", 1, nullptr},             // nothing on the pipe: nothing changes
      {"", "\n", 1, nullptr},           // empty
      {"--what", "", 2, nullptr},
      {"--default extra", "", 2, nullptr},
      {"", "s3cret\n", 0, "s3cret"},
      {"", "one\r\ntwo\n", 0, "one"},  // one line, without its CR
      {"--default", "", 0, "quorbetz"},
      {"", "last", 0, "last"},          // a line without its end
  };
  for (const Row& row : rows) {
    EXPECT_EQ(RunTool(row.arguments, row.input), row.status) << row.arguments << " < " << row.input;
    if (row.opens) {
      EXPECT_TRUE(Opens(row.opens)) << row.opens;
    } else {
      EXPECT_FALSE(Opens("quorbetz") || Opens("") || Opens("s3cret")) << row.arguments << " < " << row.input;
    }
  }
}

// The tool on a terminal of its own (a pseudo-terminal), as a player types at it.
class PasswordToolOnATerminal {
 public:
  explicit PasswordToolOnATerminal(const std::string& tool) {
    if (::openpty(&terminal_, &player_, nullptr, nullptr, nullptr) != 0) return;
    child_ = ::fork();
    if (child_ == 0) {
      ::setsid();
      ::ioctl(player_, TIOCSCTTY, 0);
      for (int fd : {STDIN_FILENO, STDOUT_FILENO, STDERR_FILENO}) ::dup2(player_, fd);
      ::execl(tool.c_str(), tool.c_str(), nullptr);
      ::_exit(93);
    }
  }
  ~PasswordToolOnATerminal() {
    if (child_ > 0 && !ended_) {
      ::kill(child_, SIGKILL);
      ::waitpid(child_, nullptr, 0);
    }
    ::close(terminal_);
    ::close(player_);
  }
  // Reads what the tool writes until `text` has come (false when the tool ends first).
  bool WaitFor(const std::string& text) {
    while (seen_.find(text) == std::string::npos) {
      pollfd ready{terminal_, POLLIN, 0};
      char buffer[256];
      if (::poll(&ready, 1, 60000) <= 0) return false;
      const ssize_t got = ::read(terminal_, buffer, sizeof buffer);
      if (got <= 0) return false;
      seen_.append(buffer, static_cast<std::size_t>(got));
    }
    return true;
  }
  void Type(const std::string& keys) { ASSERT_EQ(::write(terminal_, keys.data(), keys.size()), static_cast<ssize_t>(keys.size())); }
  bool Echoes() const {
    termios now{};
    return ::tcgetattr(player_, &now) == 0 && (now.c_lflag & ECHO) != 0;
  }
  int Status() {
    int status = 0;
    ::waitpid(child_, &status, 0);
    ended_ = true;
    return status;
  }
  const std::string& seen() const { return seen_; }

 private:
  int terminal_ = -1;
  int player_ = -1;
  pid_t child_ = -1;
  bool ended_ = false;
  std::string seen_;
};

TEST_F(AdminPasswordTest, OnATerminalTheToolAsksTwiceWithoutEchoAndAlwaysGivesTheEchoBack) {
  std::filesystem::copy_file(VAXTORIN_PASSWORD_TOOL, Path("vaxtorin-password"));
  struct Row {
    const char* name;
    std::vector<const char*> answers;  // typed after each prompt, in turn
    std::function<bool(int)> ended;
    const char* opens;
  };
  const Row rows[] = {
      {"the same twice", {"s3cret\r", "s3cret\r"}, [](int status) { return WIFEXITED(status) && WEXITSTATUS(status) == 0; },
       "s3cret"},
      {"two that differ", {"one\r", "two\r"}, [](int status) { return WIFEXITED(status) && WEXITSTATUS(status) == 1; },
       "s3cret"},
      {"Ctrl+C at the first prompt", {"\x03"},
       [](int status) { return WIFSIGNALED(status) && WTERMSIG(status) == SIGINT; }, "s3cret"},
      {"Ctrl+C at the second prompt", {"new\r", "\x03"},
       [](int status) { return WIFSIGNALED(status) && WTERMSIG(status) == SIGINT; }, "s3cret"},
      {"Ctrl+D at the first prompt", {"\x04"}, [](int status) { return WIFEXITED(status) && WEXITSTATUS(status) == 1; },
       "s3cret"},
  };
  for (const Row& row : rows) {
    PasswordToolOnATerminal tool(Path("vaxtorin-password"));
    const char* prompts[] = {"新しいパスワード: ", "もう一度: "};
    for (std::size_t at = 0; at < row.answers.size(); ++at) {
      ASSERT_TRUE(tool.WaitFor(prompts[at])) << row.name << ": " << tool.seen();
      EXPECT_FALSE(tool.Echoes()) << row.name << ": the password would show as it is typed";
      tool.Type(row.answers[at]);
    }
    EXPECT_TRUE(row.ended(tool.Status())) << row.name << ": " << tool.seen();
    EXPECT_TRUE(tool.Echoes()) << row.name << ": the terminal was left without echo";
    EXPECT_EQ(tool.seen().find("s3cret"), std::string::npos) << row.name << ": echoed";
    EXPECT_TRUE(Opens(row.opens)) << row.name;
  }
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
