// Where the player's files live.
#include "storage/data_folder.h"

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
  if (programDir && Writable(*programDir)) return {*programDir, FileLocation(*programDir + kSettingsName)};
  std::string base = environment("XDG_DATA_HOME");
  if (!base.starts_with('/')) base = HomeFolder(environment) + "/.local/share";
  const std::string dir = WithSlash(base) + "vaxtorin/";
  return {dir, FileLocation(dir + kSettingsName, programDir ? *programDir + kSettingsName : std::string(), true)};
}

}  // namespace vaxtorin
