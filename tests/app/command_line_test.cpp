// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Vaxtorin Team
// The game's command line: what it takes and refuses, and when it can find no display.
#include "app/command_line.h"

#include <gtest/gtest.h>
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <map>

namespace vaxtorin {
namespace {

using Action = CommandLine::Action;

// Runs the command line reader and the two functions that word a display failure over fixed
// inputs, comparing exact results. ReadCommandLine takes the arguments with the program's name
// first and gives an action plus the argument it refused. NoDisplayReason and QtStartFailure take
// an optional platform and a lookup function in place of the process environment, so each case
// builds its own environment. A Wayland display that can be reached is a real listening socket,
// which must live as long as the rows that name it.
TEST(CommandLine, HelpAndVersionAloneAnythingElseIsRefused) {
  struct Row {
    std::vector<std::string> arguments;
    Action action;
    // The one argument that was refused, empty when the line is accepted. A first option that is
    // valid does not excuse what follows it: "--help --version" refuses "--version", while
    // "-platform xcb" already stops at "-platform".
    std::string wrong;
  };
  const Row rows[] = {
      {{"vaxtorin"}, Action::Play, ""},
      {{"vaxtorin", "--help"}, Action::Help, ""},
      {{"vaxtorin", "-h"}, Action::Help, ""},
      {{"vaxtorin", "--version"}, Action::Version, ""},
      {{"vaxtorin", "--open-help"}, Action::OpenHelp, ""},
      {{"vaxtorin", "--open-help", "--help"}, Action::Wrong, "--help"},
      {{"vaxtorin", "--bogus"}, Action::Wrong, "--bogus"},
      {{"vaxtorin", "-platform", "xcb"}, Action::Wrong, "-platform"},  // Qt's own options too
      {{"vaxtorin", "board.vxt"}, Action::Wrong, "board.vxt"},
      {{"vaxtorin", "--help", "--version"}, Action::Wrong, "--version"},
      {{"vaxtorin", "--version", "extra"}, Action::Wrong, "extra"},
  };
  for (const Row& row : rows) {
    const CommandLine line = ReadCommandLine(row.arguments);
    // The last argument labels a failure; for the row with no options that is the program's name
    // itself.
    EXPECT_EQ(line.action, row.action) << row.arguments.back();
    EXPECT_EQ(line.wrong, row.wrong) << row.arguments.back();
  }
  EXPECT_NE(Usage().find("--version"), std::string::npos);
  EXPECT_EQ(VersionText(), std::string("Vaxtorin ") + VAXTORIN_PROJECT_VERSION + "\n");
}

// A Wayland compositor's socket that listens (and accepts no one), in a runtime folder of its own.
class ListeningCompositor {
 public:
  ListeningCompositor() {
    // In the temporary folder (TMPDIR: the build tree's in a package build), under a short name: the
    // socket's whole path must fit in its address.
    std::string pattern = (std::filesystem::temp_directory_path() / "vaxtorin-rt-XXXXXX").string();
    // mkdtemp writes the unique name over the six X's in place, so it needs the writable buffer of
    // a std::string and not a literal. The folder belongs to this object alone.
    folder_ = ::mkdtemp(pattern.data());
    path_ = folder_ + "/wayland-test";
    fd_ = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
    // Zeroed first, because string::copy below adds no terminator: with at most size - 1
    // characters copied, the last byte stays zero and ends the path.
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    path_.copy(address.sun_path, sizeof address.sun_path - 1);
    // The checks here are EXPECT and not ASSERT, since GoogleTest's ASSERT macros return from the
    // function and cannot be used in a constructor.
    EXPECT_EQ(::bind(fd_, reinterpret_cast<const sockaddr*>(&address), sizeof address), 0);
    // A client's connect succeeds once the socket listens and its queue has room, with no accept
    // needed. Three rows of the display test name this socket, so a queue of 4 holds one
    // connection from each.
    EXPECT_EQ(::listen(fd_, 4), 0);
  }
  // Closing a Unix socket leaves its name in the file system, and rmdir takes only an empty
  // folder, so the socket file has to be unlinked before the folder goes.
  ~ListeningCompositor() {
    ::close(fd_);
    ::unlink(path_.c_str());
    ::rmdir(folder_.c_str());
  }
  const std::string& folder() const { return folder_; }
  const std::string& path() const { return path_; }

 private:
  std::string folder_;
  std::string path_;
  int fd_ = -1;
};

TEST(CommandLine, NoDisplayIsSaidBeforeTheWindowSystemIsAskedForOne) {
  const ListeningCompositor compositor;
  const std::string runtime = compositor.folder();
  struct Row {
    const char* name;
    // The platform the game picked, or nullopt when it picked none; the player's own choice comes
    // through QT_QPA_PLATFORM in the environment instead.
    std::optional<std::string> platform;
    std::map<std::string, std::string> environment;
    // The exact message, or nullopt where there is no complaint and the start may go on.
    std::optional<std::string> reason;
  };
  // A local display such as ":4711" is reported when nothing answers, but "far.example:0" on
  // another machine is left to the window system. For Wayland, "wayland-test" is looked up inside
  // XDG_RUNTIME_DIR and fails without it, whereas a full path needs no runtime folder.
  // WAYLAND_SOCKET wins over a display name that would fail by itself.
  const Row rows[] = {
      {"neither display", std::nullopt, {}, "ディスプレイがありません（DISPLAY も WAYLAND_DISPLAY も空です）"},
      {"no DISPLAY, xcb chosen", "xcb", {{"WAYLAND_DISPLAY", "wayland-0"}}, "ディスプレイがありません（DISPLAY が空です）"},
      {"neither display, xcb chosen by the player", std::nullopt, {{"QT_QPA_PLATFORM", "xcb"}},
       "ディスプレイがありません（DISPLAY が空です）"},
      {"a local display no server answers", std::nullopt, {{"DISPLAY", ":4711"}}, "ディスプレイ :4711 に接続できません"},
      {"a local screen no server answers", std::nullopt, {{"DISPLAY", "unix:4711.0"}}, "ディスプレイ unix:4711.0 に接続できません"},
      {"another machine's display: the window system tells", std::nullopt, {{"DISPLAY", "far.example:0"}}, std::nullopt},
      {"a display name without a colon", std::nullopt, {{"DISPLAY", "garbled"}}, "ディスプレイ garbled に接続できません"},
      {"a display name without a number", std::nullopt, {{"DISPLAY", "host:x"}}, "ディスプレイ host:x に接続できません"},
      {"Wayland chosen by the player, none there", std::nullopt, {{"QT_QPA_PLATFORM", "wayland"}},
       "Wayland のディスプレイがありません（WAYLAND_DISPLAY が空です）"},
      {"Wayland chosen by the player", std::nullopt,
       {{"QT_QPA_PLATFORM", "wayland"}, {"WAYLAND_DISPLAY", "wayland-test"}, {"XDG_RUNTIME_DIR", runtime}}, std::nullopt},
      {"Wayland chosen by the game", "wayland", {{"WAYLAND_DISPLAY", "wayland-test"}, {"XDG_RUNTIME_DIR", runtime}},
       std::nullopt},
      {"a compositor named by its path", "wayland", {{"WAYLAND_DISPLAY", compositor.path()}}, std::nullopt},
      {"a compositor that is not there", "wayland", {{"WAYLAND_DISPLAY", "wayland-4711"}, {"XDG_RUNTIME_DIR", runtime}},
       "ディスプレイ wayland-4711 に接続できません"},
      {"a compositor's name without a runtime folder", "wayland", {{"WAYLAND_DISPLAY", "wayland-test"}},
       "ディスプレイ wayland-test に接続できません"},
      {"a compositor's path that is not there", "wayland", {{"WAYLAND_DISPLAY", runtime + "/none"}},
       "ディスプレイ " + runtime + "/none に接続できません"},
      {"a connection handed over: the window system tells", "wayland",
       {{"WAYLAND_DISPLAY", "wayland-4711"}, {"WAYLAND_SOCKET", "3"}}, std::nullopt},
      {"a platform without a display", std::nullopt, {{"QT_QPA_PLATFORM", "offscreen"}}, std::nullopt},
  };
  for (const Row& row : rows) {
    // An unset variable reads as an empty string, so the rows cannot tell unset from empty. The
    // lambda refers to the current row and is valid only within this pass of the loop.
    const auto environment = [&row](const char* name) {
      const auto found = row.environment.find(name);
      return found == row.environment.end() ? std::string() : found->second;
    };
    EXPECT_EQ(NoDisplayReason(row.platform, environment), row.reason) << row.name;
  }
}

// Where Qt cannot start after all, the game names what it could not use.
TEST(CommandLine, AFailedStartOfQtIsSaidInOneLine) {
  // Both displays are set, so the message shows which one was taken: DISPLAY when no platform is
  // given or it is xcb, WAYLAND_DISPLAY when it is wayland.
  const std::map<std::string, std::string> far = {{"DISPLAY", "far.example:0"}, {"WAYLAND_DISPLAY", "wayland-9"}};
  const auto environment = [&far](const char* name) { return far.contains(name) ? far.at(name) : std::string(); };
  EXPECT_EQ(QtStartFailure(std::nullopt, environment), "ディスプレイ far.example:0 に接続できません");
  EXPECT_EQ(QtStartFailure("xcb", environment), "ディスプレイ far.example:0 に接続できません");
  EXPECT_EQ(QtStartFailure("wayland", environment), "ディスプレイ wayland-9 に接続できません");
  // With DISPLAY empty and no platform given, the message falls back to the Wayland display.
  const auto waylandOnly = [](const char* name) { return std::string(name) == "WAYLAND_DISPLAY" ? "wayland-9" : ""; };
  EXPECT_EQ(QtStartFailure(std::nullopt, waylandOnly), "ディスプレイ wayland-9 に接続できません");
  // A platform that is neither xcb nor wayland is named itself, although both displays are set.
  EXPECT_EQ(QtStartFailure("bogus", environment), "Qt のプラットフォーム bogus を使えません（QT_QPA_PLATFORM）");
}

}  // namespace
}  // namespace vaxtorin
