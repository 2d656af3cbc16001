// The settings file's four window options.
#include "storage/settings.h"

#include <tuple>

#include "storage/access_bracket.h"

namespace vaxtorin {
namespace {

// One key: its name, the member it fills, the integer it reads as when missing or malformed, and
// how the stored integer becomes the value and back. Booleans are integers on disk: 1 and 0
// written, any integer but 0 read as true.
template <typename T>
struct Key {
  const char* name;
  T Settings::*member;
  std::int32_t fallback;
  T (*fromStored)(std::int32_t);
  std::int32_t (*toStored)(T);
};

constexpr bool BoolFromStored(std::int32_t stored) { return stored != 0; }
constexpr std::int32_t BoolToStored(bool value) { return value ? 1 : 0; }

constexpr std::tuple kKeys{
    Key<bool>{"Alpha", &Settings::alpha, 0, BoolFromStored, BoolToStored},
    // The low eight bits: 300 is 44, -1 is 255.
    Key<std::uint8_t>{"AlphaBlend", &Settings::alphaBlend, 255,
                      [](std::int32_t stored) { return static_cast<std::uint8_t>(stored & 0xFF); },
                      [](std::uint8_t value) { return std::int32_t{value}; }},
    Key<bool>{"joshi", &Settings::joshi, 0, BoolFromStored, BoolToStored},
    // 0 is the left, 1 the centre, any other code the right.
    Key<int>{"Status", &Settings::status, 0, [](std::int32_t stored) { return stored == 0 || stored == 1 ? stored : 2; },
             [](int value) { return std::int32_t{value}; }},
};

}  // namespace

Settings LoadSettings(const FileLocation& settingsFile) {
  Settings settings;
  WithScrambledFile(settingsFile, [&](IniFile& ini) {
    std::apply([&](const auto&... key) {
      ((settings.*key.member = key.fromStored(ini.ReadInteger(kSection, key.name, key.fallback))), ...);
    }, kKeys);
  });
  return settings;
}

void SaveSettings(const FileLocation& settingsFile, const Settings& settings) {
  WithScrambledFile(settingsFile, [&](IniFile& ini) {
    std::apply([&](const auto&... key) { (ini.WriteInteger(kSection, key.name, key.toStored(settings.*key.member)), ...); },
               kKeys);
  });
}

}  // namespace vaxtorin
