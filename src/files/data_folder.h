// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Vaxtorin Team
// Where the player's files live: the settings file, and the folder where the board dialogs open.
//
// The program's own folder, whenever the player can write it: a copy of the game in the player's
// own folder keeps its files beside it. Otherwise (a game installed by the system, or one that
// cannot find its own folder) the player's data folder, $XDG_DATA_HOME/vaxtorin/, or
// ~/.local/share/vaxtorin/ when that variable is unset or not absolute; never the current folder.
// The first write makes that folder, private to the player; reading never makes it, and a folder
// there that is not the player's own is never used. Until it holds a Settings.ini, the settings are
// read from the one beside the program, and the first write starts from a copy of that one. A game
// installed by a distribution passes no program folder: its data folder is always the XDG one, for
// root too, and nothing beside the program is read or written.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "base/environment.h"
#include "files/file_location.h"

namespace vaxtorin {

struct DataFolder {
  std::string dir;        // with its trailing '/'
  FileLocation settings;  // Settings.ini in `dir`

  // A board file at `path`, written under the same lock as the settings.
  FileLocation Board(const std::string& path) const {
    FileLocation board(path);
    board.lockPlaces = settings.lockPlaces;
    return board;
  }
};

// The running executable's folder, as the kernel records it, with a trailing '/'; nothing when
// that record cannot be read (a path longer than the kernel gives out, say).
std::optional<std::string> ProgramDir();

// The data folder of a program in `programDir` (nothing: a program that cannot find its folder, or
// one installed by a distribution), for the player the process runs as, with the environment that
// `environment` reads.
DataFolder FindDataFolder(const std::optional<std::string>& programDir,
                          const EnvironmentReader& environment = ProcessEnvironment);

// The folders for the player's write lock when a location names none: $XDG_RUNTIME_DIR when it is an
// absolute path, then the XDG data folder (made when it is needed).
std::vector<LockPlace> DefaultLockPlaces(const EnvironmentReader& environment);

}  // namespace vaxtorin
