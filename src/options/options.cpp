// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Vaxtorin Team
// The window options' own handlers.
#include "options/options.h"

#include "options/stored_options.h"

namespace vaxtorin {

void Options::LoadStored() {
  options_ = ReadStoredOptions(settingsFile_);
  ShowAll();
}

void Options::Store() { WriteStoredOptions(settingsFile_, options_); }

void Options::ShowAll() {
  view_.ShowOpacity(options_.alphaBlend, options_.alphaBlendValue);
  view_.ShowBossMode(options_.bossMode);
  view_.ShowMoveCountAlignment(options_.moveCount);
}

}  // namespace vaxtorin
