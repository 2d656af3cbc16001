// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Vaxtorin Team
// A timer used as a restartable one-shot: the repaint timer of the board, the wait that tells a single
// click on the notification-area icon from a double one.
#pragma once

namespace vaxtorin {

class OneShotTimer {
 public:
  virtual ~OneShotTimer() = default;
  // No tick is pending any more.
  virtual void Stop() = 0;
  virtual void SetInterval(int milliseconds) = 0;
  // The next tick comes one full interval after this call.
  virtual void Start() = 0;
};

}  // namespace vaxtorin
