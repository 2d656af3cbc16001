// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Vaxtorin Team
// The rule for the folders of the game's own files.
#include "files/folder_rule.h"

#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <vector>

#include "files/storage_error.h"

namespace vaxtorin {
namespace {

// Decides which folders may hold the game's own files, and opens or makes them. WalkToFolder
// resolves a path part by part through descriptors, so that each link is judged before it is
// followed. OpenFolderOfTheGamesFiles uses it to reach the parent and then judges the last folder
// by its open descriptor. HaveFolderOfTheGamesFiles tries that first, makes missing folders only
// when the state is Unreachable, and opens again. The lower steps report through empty handles,
// WalkEnd, FolderState or FolderInTheWay; only the last one throws StorageError.
constexpr mode_t kWritableByOthers = S_IWGRP | S_IWOTH;

// The root "/" stays as it is, while "/a//" becomes "/a", so that FolderOf and NameOf then split
// off the last folder.
std::string WithoutSlash(std::string dir) {
  while (dir.size() > 1 && dir.ends_with('/')) dir.pop_back();
  return dir;
}

// Bounds a walk through links that lead back to themselves: the 41st link ends it with ELOOP.
constexpr int kMaxLinks = 40;

// The parts of a path, "." and empty ones left out.
std::vector<std::string> PartsOf(const std::string& path) {
  std::vector<std::string> parts;
  // "/a//./b/" gives "a" and "b". A ".." is kept as a part and left to the kernel to resolve in
  // the folder reached so far.
  for (std::size_t at = 0; at <= path.size();) {
    std::size_t end = path.find('/', at);
    if (end == std::string::npos) end = path.size();
    if (std::string part = path.substr(at, end - at); !part.empty() && part != ".") parts.push_back(std::move(part));
    at = end + 1;
  }
  return parts;
}

// O_PATH asks for no read permission on the folder. Reopening "." gives the walk a descriptor of
// its own, so closing it leaves the caller's `from` open.
FileHandle Root(FileSystem& fs, int from, const std::string& path) {
  if (path.starts_with('/')) return FileHandle(fs, fs.Open("/", O_PATH | O_DIRECTORY | O_CLOEXEC));
  return FileHandle(fs, fs.OpenAt(from, ".", O_PATH | O_DIRECTORY | O_CLOEXEC));
}

}  // namespace

FileHandle WalkToFolder(FileSystem& fs, int from, const std::string& dir, WalkEnd& end) {
  const uid_t account = ::geteuid();
  // Reads errno, so it must be called before anything else can change it. ENOENT and ENOTDIR count
  // as Missing whatever `how` says.
  const auto failed = [&](WalkEnd how) {
    end = errno == ENOENT || errno == ENOTDIR ? WalkEnd::Missing : how;
    return FileHandle();
  };
  FileHandle at = Root(fs, from, dir);
  if (!at) return failed(WalkEnd::Failed);
  // The parts still to walk, last first; a link's parts take its place.
  std::vector<std::string> left = PartsOf(dir);
  std::reverse(left.begin(), left.end());
  for (int links = 0; !left.empty();) {
    const std::string part = std::move(left.back());
    left.pop_back();
    // With O_PATH and O_NOFOLLOW a link is opened itself. The check and the read below then
    // concern the same object, even if the name is replaced meanwhile.
    FileHandle next(fs, fs.OpenAt(at.get(), part, O_PATH | O_NOFOLLOW | O_CLOEXEC));
    struct stat info {};
    if (!next || fs.StatAt(next.get(), "", &info, AT_EMPTY_PATH) != 0) return failed(WalkEnd::Failed);
    if (S_ISDIR(info.st_mode)) {
      at = std::move(next);
      continue;
    }
    if (!S_ISLNK(info.st_mode)) {
      errno = ENOTDIR;
      return failed(WalkEnd::Missing);
    }
    std::string to;
    if (!MayFollowLink(info, account)) {
      end = WalkEnd::Refused;
      return {};
    }
    if (++links > kMaxLinks || !fs.ReadLinkAt(next.get(), "", to) || to.empty()) {
      errno = ELOOP;
      return failed(WalkEnd::Failed);
    }
    // An absolute target starts again from "/"; a relative one goes on from `at`, the folder that
    // holds the link.
    if (to.starts_with('/')) {
      at = Root(fs, from, to);
      if (!at) return failed(WalkEnd::Failed);
    }
    std::vector<std::string> parts = PartsOf(to);
    // With "c" still to walk, a link to "x/y" makes the list c, y, x, which is taken from the
    // back: x, y, then c.
    left.insert(left.end(), parts.rbegin(), parts.rend());
  }
  // An O_PATH descriptor cannot be read from, so the folder is opened again for reading; this
  // fails if the account may search it but not list it.
  FileHandle folder(fs, fs.OpenAt(at.get(), ".", O_RDONLY | O_DIRECTORY | O_CLOEXEC));
  if (!folder) return failed(WalkEnd::Failed);
  end = WalkEnd::Opened;
  return folder;
}

bool HoldsTheGamesFiles(const struct stat& folder, uid_t account) {
  // Mode 0755 passes, 0775 does not; a sticky bit makes no difference.
  return S_ISDIR(folder.st_mode) && folder.st_uid == account && (folder.st_mode & kWritableByOthers) == 0;
}

// Stricter than MayFollowLink: for the game's folder itself, a link of root's is not accepted
// unless the account is root.
bool MayUseLinkToFolder(const struct stat& link, uid_t account) { return link.st_uid == account; }

bool MayMakeFolderIn(const struct stat& parent, uid_t account) { return S_ISDIR(parent.st_mode) && parent.st_uid == account; }

bool MayFollowLink(const struct stat& link, uid_t account) { return link.st_uid == account || link.st_uid == 0; }

// The owner is not compared here; only write access for group and others rules a folder out.
bool MayReadSettingsIn(const struct stat& folder) { return S_ISDIR(folder.st_mode) && (folder.st_mode & kWritableByOthers) == 0; }

FileHandle OpenFolderOfTheGamesFiles(FileSystem& fs, const std::string& dir, FolderState& state) {
  const std::string folder = WithoutSlash(dir);
  const uid_t account = ::geteuid();
  state = FolderState::Unreachable;
  WalkEnd end;
  FileHandle parent = WalkToFolder(fs, AT_FDCWD, FolderOf(folder), end);
  if (end == WalkEnd::Refused) state = FolderState::NotOwn;  // another account's link on the way
  struct stat link {};
  if (!parent || fs.StatAt(parent.get(), NameOf(folder), &link, AT_SYMLINK_NOFOLLOW) != 0) return {};
  // From here on something stands at the name, so a plain return means it failed the rule.
  state = FolderState::NotOwn;
  if (S_ISLNK(link.st_mode) && !MayUseLinkToFolder(link, account)) return {};
  // Follows a link that passed the check above; the Fstat below then judges the folder really
  // opened, wherever the link led.
  FileHandle own(fs, fs.OpenAt(parent.get(), NameOf(folder), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
  if (!own) {
    state = FolderState::Unreachable;  // no folder at all there, or none the account may open
    return {};
  }
  struct stat info {};
  if (fs.Fstat(own.get(), &info) != 0) {
    state = FolderState::Unreachable;
    return {};
  }
  if (!HoldsTheGamesFiles(info, account)) return {};
  state = FolderState::Own;
  return own;
}

// Goes through the prefixes from the top: "/home", "/home/p", "/home/p/.local" and so on. An empty
// result means only that there is no folder to blame, not that all were made; the caller finds
// that out by opening again.
FolderInTheWay MakeFoldersOfTheGamesFiles(FileSystem& fs, const std::string& dir) {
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
      if (!MayMakeFolderIn(parent, account)) return {existing, kNotYourFolder};
      // EEXIST is accepted because another process may have made the folder since the check. Mode
      // 0700 keeps each new folder private.
      if (fs.MakeFolder(prefix, 0700) != 0 && errno != EEXIST) {
        if (errno == EACCES || errno == EROFS || errno == EPERM) return {existing, kCannotMakeFolderIn};
        return {};
      }
      existing = prefix;
    } else {
      return {};
    }
    if (end == std::string::npos) return {};
  }
}

FileHandle HaveFolderOfTheGamesFiles(FileSystem& fs, const std::string& dir, const std::string& path) {
  FolderState state;
  FileHandle folder = OpenFolderOfTheGamesFiles(fs, dir, state);
  // Making folders can only help when none was reached; one that is there but breaks the rule is
  // left untouched.
  if (!folder && state == FolderState::Unreachable) {
    if (const FolderInTheWay inTheWay = MakeFoldersOfTheGamesFiles(fs, dir)) throw StorageError(inTheWay.message, inTheWay.path);
    folder = OpenFolderOfTheGamesFiles(fs, dir, state);
  }
  if (!folder && state == FolderState::NotOwn) throw StorageError(kNotYourFolder, WithoutSlash(dir));
  if (!folder) throw StorageError(kCannotWriteFile, path);
  return folder;
}

}  // namespace vaxtorin
