// Where the player's files live: the settings file, and the folder where the board dialogs open.
//
// The program's own folder, whenever the player can write it: a copy of the game in the player's
// own folder keeps its files beside it. Otherwise (a game installed by the system, or one that
// cannot find its own folder) the player's data folder, $XDG_DATA_HOME/vaxtorin/, or
// ~/.local/share/vaxtorin/ when that variable is unset or not absolute; never the current folder.
// The first write makes that folder, private to the player; reading never makes it. Until it holds
// a Settings.ini, the settings are read from the one beside the program, and the first write
// starts from a copy of that one.
#pragma once

#include <optional>
#include <string>

#include "base/environment.h"
#include "storage/file_location.h"

namespace vaxtorin {

struct DataFolder {
  std::string dir;        // with its trailing '/'
  FileLocation settings;  // Settings.ini in `dir`
};

// The running executable's folder, as the kernel records it, with a trailing '/'; nothing when
// that record cannot be read (a path longer than the kernel gives out, say).
std::optional<std::string> ProgramDir();

// The data folder of a program in `programDir` (nothing: a program that cannot find its folder),
// for the player the process runs as, with the environment that `environment` reads.
DataFolder FindDataFolder(const std::optional<std::string>& programDir,
                          const EnvironmentReader& environment = ProcessEnvironment);

}  // namespace vaxtorin
