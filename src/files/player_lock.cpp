// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Vaxtorin Team
// The player's write lock.
#include "files/player_lock.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>
#include <cstdint>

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

// How many writes have taken the lock: a count the holder of the lock keeps in the lock file.
std::uint64_t WritesSoFar(FileSystem& fs, int file) {
  std::uint64_t count = 0;
  if (fs.ReadAt(file, &count, sizeof count, 0) != static_cast<ssize_t>(sizeof count)) return 0;
  return count;
}

}  // namespace

PlayerLock::PlayerLock(FileSystem& fs, const std::string& folder, const std::string& path)
    : file_(FindLockFile(fs, folder, path)) {
  if (!file_) return;
  std::uint64_t seen = WritesSoFar(fs, file_.get());
  for (int still = 0;; still += kLockRetryMs) {
    if (fs.Flock(file_.get(), LOCK_EX | LOCK_NB) == 0) break;
    if (errno != EWOULDBLOCK && errno != EINTR) throw StorageError(kCannotWriteFile, path);
    if (const std::uint64_t now = WritesSoFar(fs, file_.get()); now != seen) {
      seen = now;  // another copy wrote meanwhile: it is alive and busy
      still = 0;
    } else if (still >= kLockHangMs) {
      throw StorageError(kAnotherCopyIsWriting, path);
    }
    fs.Pause(kLockRetryMs);
  }
  // This write counts itself, for the copies that wait (the file's offset is 0: it was just opened).
  const std::uint64_t next = WritesSoFar(fs, file_.get()) + 1;
  if (!WriteAll(fs, file_.get(), reinterpret_cast<const char*>(&next), sizeof next)) {
    // a full disk: the waiters see no count, and wait as for a copy that hangs
  }
}

}  // namespace vaxtorin
