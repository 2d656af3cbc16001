// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Vaxtorin Team
// Where the player's files live.
#include "files/data_folder.h"

#include <fcntl.h>
#include <pwd.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <system_error>
#include <vector>

#include "files/folder_rule.h"

namespace vaxtorin {
namespace {

constexpr const char* kSettingsName = "Settings.ini";

std::string WithSlash(std::string dir) {
  if (!dir.ends_with('/')) dir += '/';
  return dir;
}

std::string WithoutSlash(std::string dir) {
  while (dir.size() > 1 && dir.ends_with('/')) dir.pop_back();
  return dir;
}

// Whether the account may keep its data folder at `dir`: the nearest folder that exists on the way
// to it (itself included) is the account's own, so that nothing is made in another account's tree.
bool InAccountsTree(const std::string& dir, uid_t account) {
  for (std::string at = WithoutSlash(dir);; at = WithoutSlash(FolderOf(at))) {
    struct stat info {};
    if (::stat(at.c_str(), &info) == 0) return info.st_uid == account;
    if (errno != ENOENT || at == "/") return false;
  }
}

// The game's folder in the account's XDG data folder: the first of $XDG_DATA_HOME, $HOME/.local/share
// and the password database's home that lies in the account's own tree. Where none does, the first
// of them, where the first write then says whose folder stands in the way.
std::string XdgDataFolder(const EnvironmentReader& environment, const Account& account) {
  std::vector<std::string> bases;
  if (std::string data = environment("XDG_DATA_HOME"); data.starts_with('/')) bases.push_back(WithSlash(data));
  if (std::string home = environment("HOME"); home.starts_with('/')) bases.push_back(WithSlash(home) + ".local/share/");
  if (account.home.starts_with('/')) bases.push_back(WithSlash(account.home) + ".local/share/");
  if (bases.empty()) return "/nonexistent/.local/share/vaxtorin/";  // a write there fails with its message
  for (const std::string& base : bases) {
    if (InAccountsTree(base + "vaxtorin", account.uid)) return base + "vaxtorin/";
  }
  return bases.front() + "vaxtorin/";
}

// Whether the program's folder holds the account's files: it passes the folder rule and the
// account can write it (a folder of one's own made read-only, or on a read-only mount, does not).
bool HoldsFilesBesideTheProgram(const std::string& dir, uid_t account) {
  struct stat info {};
  return ::stat(dir.c_str(), &info) == 0 && HoldsTheGamesFiles(info, account) &&
         ::faccessat(AT_FDCWD, dir.c_str(), W_OK | X_OK, AT_EACCESS) == 0;
}

// The settings beside the program, read while the data folder has none: only from a folder that no
// one but its owner can write, so that no other account can have put them there.
std::string SettingsBesideTheProgram(const std::optional<std::string>& programDir) {
  struct stat info {};
  if (!programDir || ::stat(programDir->c_str(), &info) != 0 || !MayReadSettingsIn(info)) return {};
  return *programDir + kSettingsName;
}

}  // namespace

Account ProcessAccount() {
  const uid_t uid = ::geteuid();
  const passwd* entry = ::getpwuid(uid);
  return {uid, entry && entry->pw_dir ? entry->pw_dir : ""};
}

std::optional<std::string> ProgramDir() {
  std::error_code error;
  const std::filesystem::path executable = std::filesystem::read_symlink("/proc/self/exe", error);
  if (error || !executable.is_absolute()) return std::nullopt;
  return WithSlash(executable.parent_path().string());
}

DataFolder FindDataFolder(const std::optional<std::string>& programDir, const EnvironmentReader& environment,
                          const Account& account) {
  const std::string dir = programDir && HoldsFilesBesideTheProgram(*programDir, account.uid)
                              ? *programDir
                              : XdgDataFolder(environment, account);
  const std::string fallback = dir == programDir ? std::string() : SettingsBesideTheProgram(programDir);
  FileLocation settings(dir + kSettingsName, fallback);
  settings.lockFolder = dir;
  return {dir, std::move(settings)};
}

}  // namespace vaxtorin
