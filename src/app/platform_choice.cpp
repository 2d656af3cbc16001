// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Vaxtorin Team
// The Qt platform and input method the game picks for itself.
#include "app/platform_choice.h"

#include <string_view>

namespace vaxtorin {
namespace {

// The input method that XMODIFIERS names ("@im=NAME", possibly among other modifiers), as Qt's
// module for it.
std::optional<std::string> InputMethodOf(std::string_view modifiers) {
  const auto at = modifiers.find("@im=");
  if (at == std::string_view::npos) return std::nullopt;
  std::string_view name = modifiers.substr(at + 4);
  name = name.substr(0, name.find('@'));
  if (name == "ibus") return "ibus";
  if (name == "fcitx" || name == "fcitx5") return "fcitx";
  return std::nullopt;
}

}  // namespace

PlatformChoice ChoosePlatform(const EnvironmentReader& environment) {
  PlatformChoice choice;
  if (!environment("QT_QPA_PLATFORM").empty() || environment("WAYLAND_DISPLAY").empty()) return choice;
  if (environment("DISPLAY").empty()) {
    choice.platform = "wayland";  // no XWayland: Qt's own Wayland platform, the compositor's input method
    return choice;
  }
  choice.platform = "xcb";
  if (environment("QT_IM_MODULE").empty()) choice.inputMethod = InputMethodOf(environment("XMODIFIERS"));
  return choice;
}

}  // namespace vaxtorin
