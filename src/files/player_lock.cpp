// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Vaxtorin Team
// The player's write lock.
#include "files/player_lock.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>

#include "files/storage_error.h"

namespace vaxtorin {
namespace {

// The lock file in an open folder of the player's own, or nothing: it is opened without following a
// link, and must be a file of the player's.
FileHandle OpenLockFile(FileSystem& fs, int folder) {
  FileHandle file(fs, fs.OpenAt(folder, kLockFileName, O_RDWR | O_CREAT | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC, 0600));
  if (!file) return {};
  struct stat info {};
  if (fs.Fstat(file.get(), &info) != 0 || !S_ISREG(info.st_mode) || info.st_uid != ::geteuid()) return {};
  if ((info.st_mode & 077) != 0) fs.Fchmod(file.get(), 0600);
  return file;
}

// The lock file in the first place that is the player's own.
FileHandle FindLockFile(FileSystem& fs, const std::vector<LockPlace>& places) {
  for (const LockPlace& place : places) {
    if (place.folder.empty()) continue;
    FileHandle folder(fs, fs.Open(place.folder, O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    if (!folder && errno == ENOENT && place.make) {
      MakeFolders(fs, place.folder);
      folder = FileHandle(fs, fs.Open(place.folder, O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    }
    if (!folder || !IsPlayersOwnFolder(fs, folder.get())) continue;
    if (FileHandle file = OpenLockFile(fs, folder.get())) return file;
  }
  return {};
}

}  // namespace

bool IsPlayersOwnFolder(FileSystem& fs, int folder) {
  struct stat info {};
  return fs.Fstat(folder, &info) == 0 && S_ISDIR(info.st_mode) && info.st_uid == ::geteuid() &&
         (info.st_mode & (S_IWGRP | S_IWOTH)) == 0;
}

PlayerLock::PlayerLock(FileSystem& fs, const std::vector<LockPlace>& places, const std::string& path)
    : file_(FindLockFile(fs, places)) {
  if (!file_) return;
  for (int waited = 0;; waited += kLockRetryMs) {
    if (fs.Flock(file_.get(), LOCK_EX | LOCK_NB) == 0) return;
    if (errno != EWOULDBLOCK && errno != EINTR) throw StorageError(kCannotWriteFile, path);
    if (waited >= kLockWaitMs) throw StorageError(kAnotherCopyIsWriting, path);
    fs.Pause(kLockRetryMs);
  }
}

void MakeFolders(FileSystem& fs, const std::string& folder) {
  for (auto slash = folder.find('/', 1); slash != std::string::npos; slash = folder.find('/', slash + 1)) {
    fs.MakeFolder(folder.substr(0, slash), 0700);
  }
  if (!folder.ends_with('/')) fs.MakeFolder(folder, 0700);
}

}  // namespace vaxtorin
