// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Vaxtorin Team
// A copy of the game hidden in boss mode can be called back by starting the game again, so that a
// player without a mouse (who cannot click the notification area's icon) is never stranded. While
// hidden, the copy listens on a socket named for the account and the display it shows on (in Linux's
// abstract namespace); a new copy on that display calls there first, and when the hidden copy
// answers, it comes back and the new copy ends. Each side checks the other's account through the
// kernel (SO_PEERCRED), so that another account can neither call a player's copy back nor pose as one.
#pragma once

#include <sys/types.h>

#include <string>

namespace vaxtorin {

// The name of the call for `account` on `display` (the X display a copy shows on).
std::string HiddenCopyName(uid_t account, const std::string& display);

// The hidden copy's side.
class HiddenCopyListener {
 public:
  HiddenCopyListener(std::string name, uid_t account);
  ~HiddenCopyListener();
  HiddenCopyListener(const HiddenCopyListener&) = delete;
  HiddenCopyListener& operator=(const HiddenCopyListener&) = delete;

  // Starts listening; false when the name is taken (another copy listens, or another account took
  // it): the icon still brings the window back.
  bool Listen();
  void Stop();
  // The socket to watch for a call while listening, else -1.
  int fd() const { return fd_; }
  // Takes a call that is waiting: true when it came from the same account, and answers it.
  bool TakeCall();

 private:
  std::string name_;
  uid_t account_;
  int fd_ = -1;
};

// The new copy's side: calls a hidden copy of `account` back at `name`. True when one answered: it is
// showing its window again, and the caller has nothing more to do. Waits at most `waitMs` for the
// answer.
bool CallHiddenCopyBack(const std::string& name, uid_t account, int waitMs = 3000);

}  // namespace vaxtorin
