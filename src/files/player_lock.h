// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Vaxtorin Team
// The player's write lock: every write the game makes, to any file, holds it, so that two copies of
// the game run by one player write one at a time, whatever environment each was started from. It is
// a lock file of mode 0600 beside the player's Settings.ini, in the folder that the folder rule keeps
// private, so no other account can take it, hold it or put a link in its place.
#pragma once

#include <string>

#include "files/file_system.h"

namespace vaxtorin {

// A write waits for the player's other copies as long as they go on writing: each write that takes
// the lock counts itself in the lock file, and the wait ends only when that count has stood still
// for kLockHangMs while the lock stayed held, the sign of a copy that hangs (stopped in a debugger or
// by SIGSTOP, or on a dead network mount), not of a busy one. Ten seconds is far longer than any
// write of the game's takes on a loaded machine (a few KiB and two fsyncs), and short enough that a
// player whose other copy hangs gets the message, not a window frozen for long. It looks again
// every kLockRetryMs.
inline constexpr int kLockHangMs = 10000;
inline constexpr int kLockRetryMs = 20;

inline constexpr const char* kLockFileName = "vaxtorin.lock";

class PlayerLock {
 public:
  // Takes the lock in `folder` (made when missing), waiting while another copy holds it and goes on
  // writing; when it hangs (kLockHangMs), raises "別の Vaxtorin が使用中のため、<path> に書き込めません".
  // Where `folder` does
  // not pass the folder rule or cannot be made, raises the error that names the folder in the way
  // (HaveFolderOfTheGamesFiles), so that no write goes on unlocked; with `folder` empty, the write
  // takes no lock.
  PlayerLock(FileSystem& fs, const std::string& folder, const std::string& path);
  // Held until this goes: closing the lock file lets go of it.

  bool held() const { return static_cast<bool>(file_); }

 private:
  FileHandle file_;
};

}  // namespace vaxtorin
