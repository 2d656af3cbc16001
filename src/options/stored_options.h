// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Vaxtorin Team
// The window options as the settings file keeps them: four keys, read when the main window is made
// and written when it closes.
#pragma once

#include "files/file_location.h"
#include "options/options_model.h"

namespace vaxtorin {

// Reads the four keys; a missing or malformed one takes its stored default (no transparency at
// level 255, boss mode off, the count on the left), which is not the window's laid-out value.
OptionsModel ReadStoredOptions(const FileLocation& settingsFile);
// Writes all four, in the key table's order.
void WriteStoredOptions(const FileLocation& settingsFile, const OptionsModel& options);

}  // namespace vaxtorin
