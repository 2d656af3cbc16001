// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Vaxtorin Team
// A whole Settings.ini as the game writes it once it has stored the options, spelt out once for
// every test that compares a whole file: a new stored option is one field and one line here.
#pragma once

#include <string>

namespace vaxtorin::testing {

// The stored options' values, as they stand in the file; the game's defaults unless given.
struct StoredOptionsText {
  int alpha = 0;         // Alpha: transparency on
  int alphaBlend = 200;  // AlphaBlend: its level
  int joshi = 0;         // joshi: boss mode
  int status = 2;        // Status: where the move count stands (0 left, 1 centre, 2 right)
};

// The file's plain text: its section, the keys written before the options (`before`, whole
// lines), then the options in the order the game writes them.
inline std::string SettingsText(const StoredOptionsText& options, const std::string& before = "") {
  return "[Vaxtorin]\r\n" + before + "Alpha=" + std::to_string(options.alpha) + "\r\nAlphaBlend=" +
         std::to_string(options.alphaBlend) + "\r\njoshi=" + std::to_string(options.joshi) +
         "\r\nStatus=" + std::to_string(options.status) + "\r\n";
}

}  // namespace vaxtorin::testing
