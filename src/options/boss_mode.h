// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Vaxtorin Team
// Boss mode: a typed character hides the main window behind a notification-area icon, and a single
// click on the icon brings it back.
#pragma once

#include <functional>
#include <string>

#include "base/key_press.h"
#include "options/options_model.h"
#include "base/one_shot_timer.h"

namespace vaxtorin {

inline constexpr const char* kTrayTip = "Vaxtorin";
inline constexpr const char* kTrayIconError = "タスクトレイにアイコンを登録できません。";
// A hidden copy that cannot listen for a new copy's call (hidden_copy.h) says so as it hides.
inline constexpr const char* kCannotBeCalledBack =
    "この Vaxtorin は、もう一度起動しても呼び戻せません。タスクトレイのアイコンをクリックすると戻ります。";

// The program's icon in the desktop's notification area.
class TrayIcon {
 public:
  virtual ~TrayIcon() = default;
  // Adds the icon; false when there is no notification area to take it.
  virtual bool Show() = 0;
  virtual void Hide() = 0;
};

// What boss mode does to the main window.
class BossModeWindow {
 public:
  virtual ~BossModeWindow() = default;
  virtual void HideMainWindow() = 0;
  // Shows the main window and brings it to the front.
  virtual void ShowMainWindowInFront() = 0;
  // The application's error handler.
  virtual void ShowError(const std::string& text) = 0;
};

// Calls from a new copy of the game while this one is hidden (hidden_copy.h).
class ShowAgainCalls {
 public:
  virtual ~ShowAgainCalls() = default;
  // False when this copy cannot listen: only the icon brings it back.
  virtual bool Listen() = 0;
  virtual void StopListening() = 0;
};

// Tells single clicks on the icon from double clicks: a click counts as single once the desktop's
// double-click interval has passed after its release with no second click; the second click of a
// double click cancels both.
class TrayClicks {
 public:
  TrayClicks(OneShotTimer& timer, int doubleClickMs, std::function<void()> singleClick)
      : timer_(timer), doubleClickMs_(doubleClickMs), singleClick_(std::move(singleClick)) {}

  void ButtonReleased();
  // The timer's tick.
  void IntervalPassed();

 private:
  OneShotTimer& timer_;
  int doubleClickMs_;
  std::function<void()> singleClick_;
  bool waiting_ = false;
};

// Boss mode's handlers: the menu item, a key reaching the main window, the icon's events, and a new
// copy of the game calling a hidden one back.
class BossMode {
 public:
  // `clickTimer` waits the desktop's double-click time, `doubleClickMs`, after a click on the icon.
  BossMode(OptionsModel& options, OptionsView& view, BossModeWindow& window, TrayIcon& tray, ShowAgainCalls& calls,
           OneShotTimer& clickTimer, int doubleClickMs)
      : options_(options),
        view_(view),
        window_(window),
        tray_(tray),
        calls_(calls),
        clicks_(clickTimer, doubleClickMs, [this] { TrayMouseClick(); }) {}

  // The menu item: boss mode on or off, and its check mark with it.
  void Toggle() {
    options_.bossMode = !options_.bossMode;
    view_.ShowBossMode(options_.bossMode);
  }
  // A key that reached the main window itself: with the flag on, a typed character shows the icon
  // and then, once it is there, hides the window; a copy that cannot be called back says so.
  void KeyPressed(const KeyPress& press);
  // A single click on the icon, with any button.
  void TrayMouseClick();
  // A button released on an icon that reports its presses itself (an X11 notification area): a
  // single click once the double-click time has passed without a second one (the click timer's
  // tick), none for a double click.
  void TrayButtonReleased() { clicks_.ButtonReleased(); }
  void TrayClickIntervalPassed() { clicks_.IntervalPassed(); }
  // The notification area went away while the icon stood in it: the window must not stay lost.
  void TrayAreaGone();
  // The game was started again while this copy is hidden: it comes back, as a click on its icon
  // brings it.
  void CalledBack();

 private:
  OptionsModel& options_;
  OptionsView& view_;
  BossModeWindow& window_;
  TrayIcon& tray_;
  ShowAgainCalls& calls_;
  TrayClicks clicks_;
  bool hidden_ = false;
};

}  // namespace vaxtorin
