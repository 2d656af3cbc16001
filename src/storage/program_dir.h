// Where the program lives: the folder of the running executable, and the settings file beside it.
#pragma once

#include <string>

namespace vaxtorin {

// The running executable's folder, as the kernel records it, with a trailing '/'.
std::string ProgramDir();

inline std::string SettingsPath(const std::string& programDir) { return programDir + "Settings.ini"; }

}  // namespace vaxtorin
