// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Vaxtorin Team
// The rule for the folders of the game's own files.
#include "files/folder_rule.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>

namespace vaxtorin {
namespace {

constexpr mode_t kWritableByOthers = S_IWGRP | S_IWOTH;

std::string WithoutSlash(std::string dir) {
  while (dir.size() > 1 && dir.ends_with('/')) dir.pop_back();
  return dir;
}

}  // namespace

bool HoldsTheGamesFiles(const struct stat& folder, uid_t account) {
  return S_ISDIR(folder.st_mode) && folder.st_uid == account && (folder.st_mode & kWritableByOthers) == 0;
}

bool MayUseLinkToFolder(const struct stat& link, uid_t account) { return link.st_uid == account; }

bool MayMakeFolderIn(const struct stat& parent, uid_t account) { return S_ISDIR(parent.st_mode) && parent.st_uid == account; }

bool MayFollowLink(const struct stat& link, uid_t account) { return link.st_uid == account || link.st_uid == 0; }

bool MayReadSettingsIn(const struct stat& folder) { return S_ISDIR(folder.st_mode) && (folder.st_mode & kWritableByOthers) == 0; }

FileHandle OpenFolderOfTheGamesFiles(FileSystem& fs, const std::string& dir, FolderState& state) {
  const std::string folder = WithoutSlash(dir);
  const uid_t account = ::geteuid();
  state = FolderState::Unreachable;
  FileHandle parent(fs, fs.Open(FolderOf(folder), O_PATH | O_DIRECTORY | O_CLOEXEC));
  struct stat link {};
  if (!parent || fs.StatAt(parent.get(), NameOf(folder), &link, AT_SYMLINK_NOFOLLOW) != 0) return {};
  state = FolderState::NotOwn;
  if (S_ISLNK(link.st_mode) && !MayUseLinkToFolder(link, account)) return {};
  FileHandle own(fs, fs.OpenAt(parent.get(), NameOf(folder), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
  if (!own) {
    state = FolderState::Unreachable;  // no folder at all there, or none the account may open
    return {};
  }
  struct stat info {};
  if (fs.Fstat(own.get(), &info) != 0 || !HoldsTheGamesFiles(info, account)) return {};
  state = FolderState::Own;
  return own;
}

std::string MakeFoldersOfTheGamesFiles(FileSystem& fs, const std::string& dir) {
  const std::string folder = WithoutSlash(dir);
  const uid_t account = ::geteuid();
  std::string existing = "/";
  for (std::size_t end = folder.find('/', 1);; end = folder.find('/', end + 1)) {
    const std::string prefix = folder.substr(0, end);
    struct stat info {};
    if (fs.StatAt(AT_FDCWD, prefix, &info, 0) == 0) {
      if (!S_ISDIR(info.st_mode)) return {};
      existing = prefix;
    } else if (errno == ENOENT) {
      struct stat parent {};
      if (fs.StatAt(AT_FDCWD, existing, &parent, 0) != 0) return {};
      if (!MayMakeFolderIn(parent, account)) return existing;
      if (fs.MakeFolder(prefix, 0700) != 0 && errno != EEXIST) return {};
      existing = prefix;
    } else {
      return {};
    }
    if (end == std::string::npos) return {};
  }
}

}  // namespace vaxtorin
