// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Vaxtorin Team
// The game's command line, which it reads before any window system is asked for: --help and
// --version answer without a display; anything else is refused; and a game that no display can show
// says so in one line instead of letting the window system abort it.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "base/environment.h"

namespace vaxtorin {

// Exit statuses, as the manual page gives them.
inline constexpr int kExitPlayed = 0;
inline constexpr int kExitNoDisplay = 1;
inline constexpr int kExitFailed = 1;  // --help or --version could not write their answer
inline constexpr int kExitWrongUsage = 2;

struct CommandLine {
  enum class Action { Play, Help, Version, Wrong } action = Action::Play;
  std::string wrong;  // the argument refused
};

CommandLine ReadCommandLine(const std::vector<std::string>& arguments);

// What --help and a refused argument print, and what --version prints.
std::string Usage();
std::string VersionText();

// Why the game cannot show a window on `platform` (QT_QPA_PLATFORM as it will be; nothing: Qt's
// own choice, the X display) in this environment; nothing when it can: an X display that is not
// set (neither is a Wayland one, when no platform is chosen), or whose server on this machine does
// not answer, a Wayland one that is not set, or whose compositor does not answer.
std::optional<std::string> NoDisplayReason(const std::optional<std::string>& platform, const EnvironmentReader& environment);

}  // namespace vaxtorin
