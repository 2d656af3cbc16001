// The settings file's four window options.
#include "storage/settings.h"

#include "storage/access_bracket.h"

namespace vaxtorin {

void LoadSettings(const std::string& settingsPath, WindowOptions& window) {
  WithScrambledFile(settingsPath, [&](IniFile& ini) {
    window.SetAlphaBlend(ini.ReadBool(kSection, "Alpha", false));
    // The low eight bits: 300 is 44, -1 is 255.
    window.SetAlphaBlendValue(static_cast<std::uint8_t>(ini.ReadInteger(kSection, "AlphaBlend", 255) & 0xFF));
    window.SetBossMode(ini.ReadBool(kSection, "joshi", false));
    window.SetStatusAlignment(AlignmentFromCode(ini.ReadInteger(kSection, "Status", 0)));
  });
}

void SaveSettings(const std::string& settingsPath, const WindowOptions& window) {
  WithScrambledFile(settingsPath, [&](IniFile& ini) {
    ini.WriteBool(kSection, "Alpha", window.AlphaBlend());
    ini.WriteInteger(kSection, "AlphaBlend", window.AlphaBlendValue());
    ini.WriteBool(kSection, "joshi", window.BossMode());
    ini.WriteInteger(kSection, "Status", static_cast<std::int32_t>(window.StatusAlignment()));
  });
}

}  // namespace vaxtorin
