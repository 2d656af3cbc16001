// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Vaxtorin Team
// Boss mode's rules: which keys type a character, hiding to the icon and back, and telling single
// clicks on the icon from double clicks.
#include "options/boss_mode.h"

#include <gtest/gtest.h>

#include "fakes.h"

namespace vaxtorin {
namespace {

using namespace vaxtorin::testing;

// Neither the key nor the text decides alone. Enter, Escape and Backspace count, while Tab and
// Delete do not although they too carry a control character. Ctrl with a letter counts even when
// the text is empty, Ctrl with a digit does not even when it has text, and Alt rules a press out.
TEST(TypesCharacter, KeysThatTypeACharacterAndKeysThatTypeNone) {
  struct Case {
    const char* name;
    KeyPress press;
    bool types;
  };
  // Each press gives the key, Ctrl, Alt and the text, in that order. A key of 0 leaves the text to
  // decide, as with the kana.
  const Case cases[] = {
      {"a letter", {'A', false, false, "a"}, true},
      {"a digit", {'7', false, false, "7"}, true},
      {"punctuation", {0, false, false, "!"}, true},
      {"space", {kKeySpace, false, false, " "}, true},
      {"a kana through an input method", {0, false, false, "あ"}, true},
      {"Enter", {kKeyEnter, false, false, "\r"}, true},
      {"Escape", {kKeyEscape, false, false, "\x1b"}, true},
      {"Backspace", {kKeyBackspace, false, false, "\b"}, true},
      {"Ctrl+K, with its control character", {'K', true, false, "\x0b"}, true},
      {"Ctrl+K, with no text", {'K', true, false, ""}, true},
      {"Shift alone", {kKeyShift, false, false, ""}, false},
      {"Ctrl alone", {kKeyControl, true, false, ""}, false},
      {"Alt alone", {kKeyAlt, false, true, ""}, false},
      {"F5", {kKeyF1 + 4, false, false, ""}, false},
      {"an arrow", {kKeyLeft, false, false, ""}, false},
      {"Delete", {0, false, false, "\x7f"}, false},
      {"Tab, with its control character", {kKeyTab, false, false, "\t"}, false},
      {"Alt with a letter", {'A', false, true, "a"}, false},
      {"Ctrl with a digit, with the digit", {'5', true, false, "5"}, false},
      {"Ctrl with a digit, with no text", {'5', true, false, ""}, false},
      {"Ctrl+Alt with a letter", {'K', true, true, ""}, false},
  };
  for (const Case& c : cases) EXPECT_EQ(TypesCharacter(c.press), c.types) << c.name;
}

class BossModeTest : public ::testing::Test {
 protected:
  // Lets the fake window look at the icon at the moment it hides, so its event can tell whether
  // the icon was already there.
  BossModeTest() { window.iconShownBy = &tray.iconShown; }
  OptionsModel options;
  FakeOptionsView view;
  FakeBossModeWindow window;
  FakeTrayIcon tray;
  FakeShowAgainCalls calls;
  FakeTimer clickTimer;
  // The 400 is the double-click time in milliseconds that the click tests below count against. The
  // members above come first because boss is built from them.
  BossMode boss{options, view, window, tray, calls, clickTimer, 400};
  const KeyPress letter{'A', false, false, "a"};
};

TEST_F(BossModeTest, TheMenuItemFlipsTheCheckMarkAndOnlyThenATypedCharacterHides) {
  // Boss mode is still off, so the key must neither hide the window nor even try to show an icon.
  boss.KeyPressed(letter);
  EXPECT_TRUE(window.visible);
  EXPECT_EQ(tray.showCalls, 0);

  boss.Toggle();
  EXPECT_TRUE(options.bossMode);
  EXPECT_EQ(view.bossMode, true);
  // Shift types nothing by itself, so holding it to write a capital does not hide the window yet.
  boss.KeyPressed({kKeyShift, false, false, ""});
  EXPECT_TRUE(window.visible);
  boss.KeyPressed(letter);
  EXPECT_FALSE(window.visible);
  EXPECT_TRUE(tray.iconShown);
  // The icon has to be there before the window goes, or the player would for a moment have no way
  // back to it.
  EXPECT_EQ(window.events, std::vector<std::string>{"hide (icon there)"});

  // The menu item works from the current setting, so two more calls take it off and on again, and
  // the view's check mark follows each time.
  boss.Toggle();
  EXPECT_FALSE(options.bossMode);
  EXPECT_EQ(view.bossMode, false);
  boss.Toggle();
  EXPECT_TRUE(options.bossMode);
  EXPECT_EQ(view.bossMode, true);
}

TEST_F(BossModeTest, AClickOnTheIconShowsTheWindowInFrontThenRemovesTheIcon) {
  // Set directly instead of through Toggle, as this test is about the icon and not the menu's
  // check mark.
  options.bossMode = true;
  boss.KeyPressed(letter);
  boss.TrayMouseClick();
  EXPECT_TRUE(window.visible);
  EXPECT_FALSE(tray.iconShown);
  EXPECT_EQ(window.events, (std::vector<std::string>{"hide (icon there)", "show in front"}));
}

TEST_F(BossModeTest, AReleasedButtonOnTheIconIsASingleClickOnceTheDoubleClickTimeHasPassed) {
  // Without this link the timer would run out unheard and no single click would ever be reported.
  clickTimer.onTick = [this] { boss.TrayClickIntervalPassed(); };
  options.bossMode = true;
  boss.KeyPressed(letter);
  boss.TrayButtonReleased();  // a double click
  clickTimer.Advance(100);
  // The second release comes 100 ms after the first, within the 400, so it cancels the waiting
  // click; the 1000 ms that follow bring nothing back.
  boss.TrayButtonReleased();
  clickTimer.Advance(1000);
  EXPECT_FALSE(window.visible);
  boss.TrayButtonReleased();  // a single click
  // A lone release is held until no second one can make it a double click: still hidden at 399,
  // shown at 400.
  clickTimer.Advance(399);
  EXPECT_FALSE(window.visible);
  clickTimer.Advance(1);
  EXPECT_TRUE(window.visible);
  EXPECT_FALSE(tray.iconShown);
}

TEST_F(BossModeTest, WithoutANotificationAreaTheErrorIsShownTheWindowStaysAndTheNextKeyTriesAgain) {
  options.bossMode = true;
  // With no place for an icon, hiding would leave nothing to click, so the attempt must end with
  // the window still visible.
  tray.areaPresent = false;
  boss.KeyPressed(letter);
  EXPECT_TRUE(window.visible);
  EXPECT_FALSE(tray.iconShown);
  EXPECT_EQ(window.errors, std::vector<std::string>{"タスクトレイにアイコンを登録できません。"});

  tray.areaPresent = true;
  boss.KeyPressed(letter);
  // One attempt for each typed key: the failure neither switches boss mode off nor is remembered.
  EXPECT_EQ(tray.showCalls, 2);
  EXPECT_FALSE(window.visible);
  EXPECT_EQ(window.errors.size(), 1U);
}

TEST_F(BossModeTest, TheAreaGoingAwayBringsAHiddenWindowBackAndLeavesAShownOneAlone) {
  options.bossMode = true;
  // The window is not hidden, so there is nothing to bring back and no event may be recorded.
  boss.TrayAreaGone();
  EXPECT_TRUE(window.events.empty());
  boss.KeyPressed(letter);
  boss.TrayAreaGone();
  EXPECT_TRUE(window.visible);
  EXPECT_EQ(window.events.back(), "show in front");
  boss.TrayAreaGone();
  // One hide and one show. The last call finds the window already visible and must not bring it to
  // the front again.
  EXPECT_EQ(window.events.size(), 2U);
}

// A player without a mouse starts the game again to bring a hidden copy back.
TEST_F(BossModeTest, StartingTheGameAgainBringsAHiddenCopyBackAndOnlyAHiddenOne) {
  options.bossMode = true;
  // A call while the window is visible must be ignored, and the copy must not start listening
  // because of it.
  boss.CalledBack();
  EXPECT_TRUE(window.events.empty());
  EXPECT_FALSE(calls.listening);
  boss.KeyPressed(letter);
  EXPECT_TRUE(calls.listening);  // only while hidden
  boss.CalledBack();
  EXPECT_TRUE(window.visible);
  EXPECT_FALSE(tray.iconShown);
  // Listening ends as the window returns, which keeps it tied to being hidden.
  EXPECT_FALSE(calls.listening);
  EXPECT_EQ(window.events, (std::vector<std::string>{"hide (icon there)", "show in front"}));
  boss.CalledBack();
  // The count stays at two, so a late second call does not raise the window again.
  EXPECT_EQ(window.events.size(), 2U);
  // The icon brings it back as well, and the calls end with it.
  boss.KeyPressed(letter);
  boss.TrayMouseClick();
  EXPECT_FALSE(calls.listening);
  EXPECT_TRUE(window.errors.empty());
}

// A copy that cannot listen for the call hides all the same, and says that only its icon brings it
// back.
TEST_F(BossModeTest, ACopyThatCannotBeCalledBackSaysSoAsItHides) {
  options.bossMode = true;
  // Unlike a missing icon, which stops the hiding, this failure only adds a message, since the
  // icon still offers a way back.
  calls.canListen = false;
  boss.KeyPressed(letter);
  EXPECT_FALSE(window.visible);
  EXPECT_EQ(window.errors, (std::vector<std::string>{kCannotBeCalledBack}));
  // The icon must work on its own here, without the listener ever having started.
  boss.TrayMouseClick();
  EXPECT_TRUE(window.visible);
}

// The first release starts the timer and a second one before 400 ms cancels it, so a click is only
// reported when the timer runs out undisturbed. Here that makes one click at 400 ms, none for the
// pair 150 ms apart, and one more for the release after it.
TEST(TrayClicks, ASingleClickCountsOnceTheIntervalHasPassedAndADoubleClickNever) {
  FakeTimer timer;
  int singles = 0;
  TrayClicks clicks(timer, 400, [&] { ++singles; });
  // TrayClicks learns that the time is up only through this call, so the owner of the timer has to
  // pass the tick on.
  timer.onTick = [&] { clicks.IntervalPassed(); };

  clicks.ButtonReleased();  // a single click, any button
  timer.Advance(399);
  EXPECT_EQ(singles, 0);
  timer.Advance(1);
  EXPECT_EQ(singles, 1);

  clicks.ButtonReleased();  // a double click
  timer.Advance(150);
  clicks.ButtonReleased();
  timer.Advance(2000);
  // Long after the pair the count is still 1: neither of its two releases is reported late.
  EXPECT_EQ(singles, 1);

  clicks.ButtonReleased();  // a later single click
  timer.Advance(400);
  // The double click leaves nothing behind, so this release counts as a first one again.
  EXPECT_EQ(singles, 2);
  // The timer must be stopped after reporting, or the same click would be reported again 400 ms
  // later.
  EXPECT_FALSE(timer.running);
}

}  // namespace
}  // namespace vaxtorin
