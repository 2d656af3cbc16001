// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Vaxtorin Team
// The platform and input method the game picks for itself, by the desktop's environment.
#include "app/platform_choice.h"

#include <gtest/gtest.h>

#include <map>

namespace vaxtorin {
namespace {

// Feeds ChoosePlatform a made-up environment for each case and compares the platform and the input
// method it picks. Either result is empty when the game leaves the matter to Qt or to the player.
// A platform the player chose, or a desktop without Wayland, leaves both empty; otherwise DISPLAY
// beside WAYLAND_DISPLAY means xcb, and WAYLAND_DISPLAY alone means wayland.
TEST(ChoosePlatform, XWaylandOnAWaylandDesktopWaylandWithoutItAndTheInputMethodThatXModifiersNames) {
  struct Case {
    const char* name;
    std::map<std::string, std::string> environment;
    std::optional<std::string> platform;
    std::optional<std::string> inputMethod;
  };
  const std::map<std::string, std::string> wayland = {{"WAYLAND_DISPLAY", "wayland-0"}, {"DISPLAY", ":0"}};
  // insert keeps a key that is already there, so a row's own value would win over the shared
  // Wayland pair.
  const auto with = [&](std::map<std::string, std::string> more) {
    more.insert(wayland.begin(), wayland.end());
    return more;
  };
  // Only the xcb choice brings an input method along. "@im=fcitx5" gives "fcitx", and
  // "@im=ibus@other=1" ends the name at the next @. A name with no known module, or a QT_IM_MODULE
  // already set, gives none.
  const Case cases[] = {
      {"X11 desktop: the player's environment decides", {{"DISPLAY", ":0"}, {"XMODIFIERS", "@im=ibus"}}, {}, {}},
      {"Wayland without XWayland: Qt's Wayland platform", {{"WAYLAND_DISPLAY", "wayland-0"}, {"XMODIFIERS", "@im=ibus"}},
       "wayland", {}},
      {"Wayland without XWayland, QT_IM_MODULE set: it stays", {{"WAYLAND_DISPLAY", "wayland-0"}, {"QT_IM_MODULE", "ibus"}},
       "wayland", {}},
      {"the player chose a platform, no XWayland", {{"WAYLAND_DISPLAY", "wayland-0"}, {"QT_QPA_PLATFORM", "xcb"}}, {}, {}},
      {"no display at all", {}, {}, {}},
      {"the player chose a platform", with({{"QT_QPA_PLATFORM", "wayland"}, {"XMODIFIERS", "@im=ibus"}}), {}, {}},
      {"no input method anywhere", wayland, "xcb", {}},
      {"@im=ibus", with({{"XMODIFIERS", "@im=ibus"}}), "xcb", "ibus"},
      {"@im=fcitx", with({{"XMODIFIERS", "@im=fcitx"}}), "xcb", "fcitx"},
      {"@im=fcitx5", with({{"XMODIFIERS", "@im=fcitx5"}}), "xcb", "fcitx"},
      {"among other modifiers", with({{"XMODIFIERS", "@im=ibus@other=1"}}), "xcb", "ibus"},
      {"an input method Qt has no module for", with({{"XMODIFIERS", "@im=none"}}), "xcb", {}},
      {"no @im= at all", with({{"XMODIFIERS", "ibus"}}), "xcb", {}},
      {"QT_IM_MODULE set: it stays", with({{"XMODIFIERS", "@im=ibus"}, {"QT_IM_MODULE", "fcitx"}}), "xcb", {}},
  };
  for (const Case& c : cases) {
    // A variable missing from the row reads as an empty string, the same as one set to nothing.
    const PlatformChoice choice = ChoosePlatform([&](const char* name) {
      const auto found = c.environment.find(name);
      return found == c.environment.end() ? std::string() : found->second;
    });
    EXPECT_EQ(choice.platform, c.platform) << c.name;
    EXPECT_EQ(choice.inputMethod, c.inputMethod) << c.name;
  }
}

}  // namespace
}  // namespace vaxtorin
