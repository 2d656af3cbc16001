// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Vaxtorin Team
// Boss mode.
#include "options/boss_mode.h"

namespace vaxtorin {

void BossMode::KeyPressed(const KeyPress& press) {
  if (!options_.bossMode || !TypesCharacter(press)) return;
  if (!tray_.Show()) {
    window_.ShowError(kTrayIconError);  // the window stays; the next character tries again
    return;
  }
  window_.HideMainWindow();
  hidden_ = true;
  if (!calls_.Listen()) window_.ShowError(kCannotBeCalledBack);
}

void BossMode::TrayMouseClick() {
  calls_.StopListening();
  window_.ShowMainWindowInFront();
  tray_.Hide();
  hidden_ = false;
}

void BossMode::TrayAreaGone() {
  if (hidden_) TrayMouseClick();
}

void BossMode::CalledBack() {
  if (hidden_) TrayMouseClick();
}

void TrayClicks::ButtonReleased() {
  timer_.Stop();
  if (waiting_) {
    waiting_ = false;  // a double click: nothing
    return;
  }
  waiting_ = true;
  timer_.SetInterval(doubleClickMs_);
  timer_.Start();
}

void TrayClicks::IntervalPassed() {
  timer_.Stop();
  if (!waiting_) return;
  waiting_ = false;
  singleClick_();
}

}  // namespace vaxtorin
