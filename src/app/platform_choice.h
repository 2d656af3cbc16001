// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Vaxtorin Team
// The Qt platform and input method the game picks for itself from the desktop's environment.
#pragma once

#include <optional>
#include <string>

#include "base/environment.h"

namespace vaxtorin {

// What the game sets before Qt starts; nothing where the player's environment decides.
struct PlatformChoice {
  std::optional<std::string> platform;     // QT_QPA_PLATFORM
  std::optional<std::string> inputMethod;  // QT_IM_MODULE
};

// On a Wayland desktop the game runs through XWayland (xcb), unless the player chose a platform;
// on one without XWayland (WAYLAND_DISPLAY alone), on Qt's Wayland platform.
// Qt's xcb platform then takes its input method from QT_IM_MODULE only, while many desktops name
// theirs in XMODIFIERS alone: when the game chose xcb itself and QT_IM_MODULE is empty,
// "@im=ibus" gives ibus and "@im=fcitx" (or "@im=fcitx5") gives fcitx.
PlatformChoice ChoosePlatform(const EnvironmentReader& environment);

}  // namespace vaxtorin
