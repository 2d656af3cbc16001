// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Vaxtorin Team
// The game's command line.
#include "app/command_line.h"

#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

#include <cstddef>

#include "base/version.h"

namespace vaxtorin {
namespace {

// Whether something listens on the local socket at `path` (in the abstract namespace when `abstract`).
bool SocketAnswers(const std::string& path, bool abstract) {
  const int fd = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
  if (fd < 0) return true;  // nothing to tell: Qt will say
  sockaddr_un address{};
  address.sun_family = AF_UNIX;
  const std::size_t at = abstract ? 1 : 0;
  if (path.size() + at >= sizeof address.sun_path) {
    ::close(fd);
    return false;  // no socket has a name this long
  }
  path.copy(address.sun_path + at, sizeof address.sun_path - at - 1);
  const auto size = static_cast<socklen_t>(offsetof(sockaddr_un, sun_path) + at + path.size() + (abstract ? 0 : 1));
  const bool answered = ::connect(fd, reinterpret_cast<const sockaddr*>(&address), size) == 0;
  ::close(fd);
  return answered;
}

// Whether an X server listens for display number `number` on this machine: the abstract socket
// Xorg and Xvfb open, else the one in /tmp/.X11-unix.
bool LocalXServerAnswers(const std::string& number) {
  const std::string path = "/tmp/.X11-unix/X" + number;
  return SocketAnswers(path, true) || SocketAnswers(path, false);
}

// Whether the Wayland compositor named `name` answers, where the window system looks for it: a
// path, or a name in the runtime folder.
bool WaylandCompositorAnswers(const std::string& name, const std::string& runtimeDir) {
  if (name.starts_with('/')) return SocketAnswers(name, false);
  return !runtimeDir.empty() && SocketAnswers(runtimeDir + "/" + name, false);
}

}  // namespace

CommandLine ReadCommandLine(const std::vector<std::string>& arguments) {
  CommandLine line;
  for (std::size_t at = 1; at < arguments.size(); ++at) {
    const std::string& argument = arguments[at];
    if (line.action != CommandLine::Action::Play || (argument != "--help" && argument != "-h" && argument != "--version")) {
      return {CommandLine::Action::Wrong, argument};
    }
    line.action = argument == "--version" ? CommandLine::Action::Version : CommandLine::Action::Help;
  }
  return line;
}

std::string Usage() {
  return "使い方: vaxtorin [--help | --version]\n"
         "5 × 5 のマスをすべて消すパズルゲームです。引数なしで起動します。\n"
         "\n"
         "  --help, -h  この説明を表示して終了します\n"
         "  --version   バージョンを表示して終了します\n"
         "\n"
         "終了ステータス: 0 正常終了、1 ディスプレイがない、2 引数の誤り\n"
         "詳しくは man vaxtorin を見てください。\n";
}

std::string VersionText() { return std::string("Vaxtorin ") + kProgramVersion + "\n"; }

std::optional<std::string> NoDisplayReason(const std::optional<std::string>& platform, const EnvironmentReader& environment) {
  const std::string chosen = platform ? *platform : environment("QT_QPA_PLATFORM");
  if (chosen.starts_with("wayland")) {
    const std::string name = environment("WAYLAND_DISPLAY");
    if (name.empty()) return "Wayland のディスプレイがありません（WAYLAND_DISPLAY が空です）";
    if (!environment("WAYLAND_SOCKET").empty()) return std::nullopt;  // a connection handed over: Qt's own
    if (!WaylandCompositorAnswers(name, environment("XDG_RUNTIME_DIR"))) return "ディスプレイ " + name + " に接続できません";
    return std::nullopt;
  }
  if (!chosen.empty() && !chosen.starts_with("xcb")) return std::nullopt;  // offscreen, vnc, ...: Qt's own
  const std::string display = environment("DISPLAY");
  if (display.empty()) {
    // Neither kind of display, with no platform chosen: either would do.
    if (chosen.empty() && environment("WAYLAND_DISPLAY").empty()) return "ディスプレイがありません（DISPLAY も WAYLAND_DISPLAY も空です）";
    return "ディスプレイがありません（DISPLAY が空です）";
  }
  // A display of this machine (":0", ":1.0", "unix:0"): its server must answer.
  const std::size_t colon = display.rfind(':');
  if (colon == std::string::npos) return std::nullopt;
  const std::string host = display.substr(0, colon);
  if (!host.empty() && host != "unix") return std::nullopt;  // another machine's: Qt will tell
  const std::string number = display.substr(colon + 1, display.find('.', colon) - colon - 1);
  if (number.empty() || number.find_first_not_of("0123456789") != std::string::npos) return std::nullopt;
  if (!LocalXServerAnswers(number)) return "ディスプレイ " + display + " に接続できません";
  return std::nullopt;
}

}  // namespace vaxtorin
