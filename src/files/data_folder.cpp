// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Vaxtorin Team
// Where the player's files live.
#include "files/data_folder.h"

#include <fcntl.h>
#include <pwd.h>
#include <unistd.h>

#include <filesystem>
#include <system_error>

namespace vaxtorin {
namespace {

constexpr const char* kSettingsName = "Settings.ini";

// The player's home: $HOME when it is an absolute path, else the password database's record.
std::string HomeFolder(const EnvironmentReader& environment) {
  if (std::string home = environment("HOME"); home.starts_with('/')) return home;
  if (const passwd* entry = ::getpwuid(::geteuid()); entry && entry->pw_dir && entry->pw_dir[0] == '/') {
    return entry->pw_dir;
  }
  return "/nonexistent";  // a write there fails with its message: never the current folder
}

std::string WithSlash(std::string dir) {
  if (!dir.ends_with('/')) dir += '/';
  return dir;
}

// The XDG data folder of the game.
std::string XdgDataFolder(const EnvironmentReader& environment) {
  std::string base = environment("XDG_DATA_HOME");
  if (!base.starts_with('/')) base = HomeFolder(environment) + "/.local/share";
  return WithSlash(base) + "vaxtorin/";
}

// Whether the process may make and replace files in `dir`, by its effective rights.
bool Writable(const std::string& dir) { return ::faccessat(AT_FDCWD, dir.c_str(), W_OK | X_OK, AT_EACCESS) == 0; }

}  // namespace

std::optional<std::string> ProgramDir() {
  std::error_code error;
  const std::filesystem::path executable = std::filesystem::read_symlink("/proc/self/exe", error);
  if (error || !executable.is_absolute()) return std::nullopt;
  return WithSlash(executable.parent_path().string());
}

DataFolder FindDataFolder(const std::optional<std::string>& programDir, const EnvironmentReader& environment) {
  std::vector<LockPlace> lockPlaces = DefaultLockPlaces(environment);
  if (programDir && Writable(*programDir)) {
    // The program's folder holds the lock when it is the player's own (the places are tried in turn).
    lockPlaces.insert(lockPlaces.end() - 1, LockPlace{*programDir, false});
    FileLocation settings(*programDir + kSettingsName);
    settings.lockPlaces = std::move(lockPlaces);
    return {*programDir, std::move(settings)};
  }
  const std::string dir = XdgDataFolder(environment);
  FileLocation settings(dir + kSettingsName, programDir ? *programDir + kSettingsName : std::string(), true);
  settings.lockPlaces = std::move(lockPlaces);
  return {dir, std::move(settings)};
}

std::vector<LockPlace> DefaultLockPlaces(const EnvironmentReader& environment) {
  std::vector<LockPlace> places;
  if (const std::string runtime = environment("XDG_RUNTIME_DIR"); runtime.starts_with('/')) places.push_back({runtime, false});
  places.push_back({XdgDataFolder(environment), true});
  return places;
}

}  // namespace vaxtorin
