// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Vaxtorin Team
// The settings file's four window options, read when the main window is made and written when it
// closes.
#pragma once

#include <cstdint>

#include "files/file_location.h"

namespace vaxtorin {

// The options as stored. Each is read and written by the one table in settings.cpp.
struct Settings {
  bool alpha = false;            // "Alpha": the main window is translucent
  std::uint8_t alphaBlend = 255;  // "AlphaBlend": its opacity level
  bool joshi = false;            // "joshi": boss mode
  int status = 0;                // "Status": the move count on the left (0), centre (1) or right (2)

  friend bool operator==(const Settings&, const Settings&) = default;
};

// Reads the four keys; a missing or malformed one takes its default.
Settings LoadSettings(const FileLocation& settingsFile);
// Writes all four.
void SaveSettings(const FileLocation& settingsFile, const Settings& settings);

}  // namespace vaxtorin
