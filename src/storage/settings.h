// The settings file's four window options, read when the main window is made and written when it closes.
#pragma once

#include <string>

#include "options/window_options.h"

namespace vaxtorin {

// Reads "Alpha", "AlphaBlend", "joshi" and "Status" and applies each to the window as it is read.
void LoadSettings(const std::string& settingsPath, WindowOptions& window);
// Writes all four from the window's current values.
void SaveSettings(const std::string& settingsPath, const WindowOptions& window);

}  // namespace vaxtorin
