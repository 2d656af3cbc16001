// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Vaxtorin Team
// The window options' own handlers.
#include "options/options.h"

#include "files/settings.h"

namespace vaxtorin {

void Options::FormCreate() {
  const Settings stored = LoadSettings(settingsFile_);
  options_.alphaBlend = stored.alpha;
  options_.alphaBlendValue = stored.alphaBlend;
  options_.bossMode = stored.joshi;
  options_.moveCount = static_cast<MoveCountAlignment>(stored.status);
  ShowAll();
}

void Options::FormClose() {
  SaveSettings(settingsFile_, {.alpha = options_.alphaBlend,
                               .alphaBlend = options_.alphaBlendValue,
                               .joshi = options_.bossMode,
                               .status = static_cast<int>(options_.moveCount)});
}

void Options::ShowAll() {
  view_.ShowOpacity(options_.alphaBlend, options_.alphaBlendValue);
  view_.ShowBossMode(options_.bossMode);
  view_.ShowMoveCountAlignment(options_.moveCount);
}

}  // namespace vaxtorin
