// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Vaxtorin Team
// The player's write lock: every write the game makes, to any file, holds it, so that two copies of
// the game run by one player write one at a time. It is a lock file of mode 0600 in a folder that
// only the player can write, so no other account can take it, hold it or put a link in its place.
#pragma once

#include <string>
#include <vector>

#include "files/file_location.h"
#include "files/file_system.h"

namespace vaxtorin {

// How long a write waits for the player's other copy of the game, and how often it looks again.
inline constexpr int kLockWaitMs = 3000;
inline constexpr int kLockRetryMs = 20;

inline constexpr const char* kLockFileName = "vaxtorin.lock";

// Whether the open folder is the player's own: owned by the process's effective user and writable by
// no one else.
bool IsPlayersOwnFolder(FileSystem& fs, int folder);

class PlayerLock {
 public:
  // Takes the lock in the first of `places` that is the player's own, waiting at most kLockWaitMs
  // while another copy holds it; then raises "別の Vaxtorin が使用中のため、<path> に書き込めません".
  // Where no place is the player's own, the write goes on without the lock.
  PlayerLock(FileSystem& fs, const std::vector<LockPlace>& places, const std::string& path);
  // Held until this goes: closing the lock file lets go of it.

  bool held() const { return static_cast<bool>(file_); }

 private:
  FileHandle file_;
};

// Makes `folder` and each missing folder above it, with mode 0700; a folder that cannot be made is
// left to the write into it to report.
void MakeFolders(FileSystem& fs, const std::string& folder);

}  // namespace vaxtorin
