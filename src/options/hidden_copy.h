// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Vaxtorin Team
// A copy of the game hidden in boss mode can be called back by starting the game again, so that a
// player without a mouse (who cannot click the notification area's icon) is never stranded.
// While hidden, the copy listens on a socket file named for the display it shows on, in a folder that
// only the player can write: the folder of the player's write lock (the same for every copy of the
// player's, whatever environment it started from), or, where that cannot be had, the player's own
// runtime folder. No other account can put a socket there first, and a socket file is found from any
// network namespace. A new copy on that display calls there first, and when the hidden copy answers,
// it comes back and the new copy ends. Each side also checks the other's account through the kernel
// (SO_PEERCRED). The hidden copy never waits on a caller; a new copy waits for the hidden copy's
// answer as long as it lives.
#pragma once

#include <sys/types.h>

#include <string>
#include <vector>

namespace vaxtorin {

// How long a new copy waits for a hidden one's answer. A hidden copy answers once it has the
// processor, which a busy machine gives it late; one that ends meanwhile ends the call at once. The
// limit is only for a copy that is stopped, so that the new copy starts after all.
inline constexpr int kHiddenCopyAnswerMs = 30000;
// How many callers that have not spoken yet a hidden copy keeps waiting (the oldest goes first).
inline constexpr std::size_t kHiddenCopyWaitingCalls = 8;

// The display a copy shows on, the same whatever its spelling: ":2", ":2.0", "unix:2" and
// "unix/:2" are one display ("2"); another machine's keeps its host ("host:2"). Empty for a name
// that is no X display.
std::string DisplayKey(const std::string& display);

// Where a hidden copy of the account listens: the folders to look in, first one first, and the
// socket's name in them.
struct HiddenCopyPlace {
  std::vector<std::string> folders;
  std::string name;
};
// The place for a copy on `display` whose write lock lives in `lockFolder` (empty: none), with
// `runtimeFolder` the account's XDG_RUNTIME_DIR (empty: none).
HiddenCopyPlace HiddenCopyPlaceFor(const std::string& lockFolder, const std::string& runtimeFolder,
                                   const std::string& display);

// The hidden copy's side.
class HiddenCopyListener {
 public:
  HiddenCopyListener(HiddenCopyPlace place, uid_t account);
  ~HiddenCopyListener();
  HiddenCopyListener(const HiddenCopyListener&) = delete;
  HiddenCopyListener& operator=(const HiddenCopyListener&) = delete;

  // Starts listening in the first folder of the place that only the account can write (the lock's
  // folder is made when missing). False when none can be had, or another live copy of the account's
  // listens there already: the icon still brings the window back.
  bool Listen();
  // Stops, and removes the socket file when it is still this copy's.
  void Stop();
  // The socket to watch for callers while listening, else -1.
  int fd() const { return fd_; }
  // Takes every caller that is waiting, without waiting for what it says.
  void Accept();
  // The callers that have not spoken yet: watch each for its call.
  const std::vector<int>& waitingCalls() const { return waiting_; }
  // Reads the call of a waiting caller that has spoken (or gone), without waiting: true when it was
  // the account's call, which is answered. The caller is let go either way, unless it has not
  // spoken yet after all.
  bool TakeCall(int call);

 private:
  void Drop(std::size_t at);

  HiddenCopyPlace place_;
  uid_t account_;
  int fd_ = -1;
  int folder_ = -1;  // the folder of the socket file, while listening
  dev_t device_ = 0;  // the socket file this copy made
  ino_t inode_ = 0;
  std::vector<int> waiting_;
};

// The new copy's side: calls a hidden copy of `account` back at `place`. True when one answered: it
// is showing its window again, and the caller has nothing more to do. The connection is made without
// waiting; the answer is waited for until the hidden copy has gone, at most `waitMs`.
bool CallHiddenCopyBack(const HiddenCopyPlace& place, uid_t account, int waitMs = kHiddenCopyAnswerMs);

}  // namespace vaxtorin
