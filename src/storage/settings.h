// The settings file's four window options, read when the main window is made and written when it closes.
#pragma once

#include <cstdint>
#include <string>

namespace vaxtorin {

// Where the move count stands in the status bar; stored as 0, 1 and 2.
enum class MoveCountAlignment { Left = 0, Centre = 1, Right = 2 };

// The main window's option values.
class SettingsWindow {
 public:
  virtual ~SettingsWindow() = default;
  virtual bool AlphaBlend() const = 0;
  virtual void SetAlphaBlend(bool on) = 0;
  virtual std::uint8_t AlphaBlendValue() const = 0;
  virtual void SetAlphaBlendValue(std::uint8_t value) = 0;
  virtual bool BossMode() const = 0;
  virtual void SetBossMode(bool on) = 0;
  virtual MoveCountAlignment StatusAlignment() const = 0;
  virtual void SetStatusAlignment(MoveCountAlignment alignment) = 0;
};

// Reads "Alpha", "AlphaBlend", "joshi" and "Status" and applies each to the window as it is read.
void LoadSettings(const std::string& settingsPath, SettingsWindow& window);
// Writes all four from the window's current values.
void SaveSettings(const std::string& settingsPath, const SettingsWindow& window);

// 0 is left, 1 the centre, anything else the right.
MoveCountAlignment AlignmentFromCode(std::int32_t code);

}  // namespace vaxtorin
