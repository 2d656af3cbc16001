// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Vaxtorin Team
// The player's write lock.
#include "files/player_lock.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>

#include "files/folder_rule.h"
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

// A write without the lock could be lost to another copy's: where the lock's folder cannot be had,
// the write is refused, naming the folder in the way.
FileHandle FindLockFile(FileSystem& fs, const std::string& dir, const std::string& path) {
  if (dir.empty()) return {};
  const FileHandle folder = HaveFolderOfTheGamesFiles(fs, dir, path);
  FileHandle file = OpenLockFile(fs, folder.get());
  if (!file) throw StorageError(kCannotWriteFile, path);
  return file;
}

}  // namespace

PlayerLock::PlayerLock(FileSystem& fs, const std::string& folder, const std::string& path)
    : file_(FindLockFile(fs, folder, path)) {
  if (!file_) return;
  for (int waited = 0;; waited += kLockRetryMs) {
    if (fs.Flock(file_.get(), LOCK_EX | LOCK_NB) == 0) return;
    if (errno != EWOULDBLOCK && errno != EINTR) throw StorageError(kCannotWriteFile, path);
    if (waited >= kLockWaitMs) throw StorageError(kAnotherCopyIsWriting, path);
    fs.Pause(kLockRetryMs);
  }
}

}  // namespace vaxtorin
