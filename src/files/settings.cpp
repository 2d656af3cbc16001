// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Vaxtorin Team
// The settings file's four window options.
#include "files/settings.h"

#include <tuple>

#include "files/file_keys.h"
#include "files/with_scrambled_file.h"

namespace vaxtorin {
namespace {

// One option: its key, the member it fills, and how the key's value becomes the member's and back.
template <typename Stored, typename T>
struct Option {
  Key<Stored> key;
  T Settings::*member;
  T (*fromStored)(Stored);
  Stored (*toStored)(T);
};

constexpr bool Same(bool value) { return value; }

constexpr std::tuple kOptions{
    Option<bool, bool>{keys::kAlpha, &Settings::alpha, Same, Same},
    // The low eight bits: 300 is 44, -1 is 255.
    Option<std::int32_t, std::uint8_t>{keys::kAlphaBlend, &Settings::alphaBlend,
                                       [](std::int32_t stored) { return static_cast<std::uint8_t>(stored & 0xFF); },
                                       [](std::uint8_t value) { return std::int32_t{value}; }},
    Option<bool, bool>{keys::kBossMode, &Settings::joshi, Same, Same},
    // 0 is the left, 1 the centre, any other code the right.
    Option<std::int32_t, int>{keys::kStatus, &Settings::status,
                              [](std::int32_t stored) { return stored == 0 || stored == 1 ? stored : 2; },
                              [](int value) { return std::int32_t{value}; }},
};

}  // namespace

Settings LoadSettings(const FileLocation& settingsFile) {
  Settings settings;
  WithScrambledFile(settingsFile, [&](IniFile& ini) {
    std::apply([&](const auto&... option) { ((settings.*option.member = option.fromStored(Read(ini, option.key))), ...); },
               kOptions);
  });
  return settings;
}

void SaveSettings(const FileLocation& settingsFile, const Settings& settings) {
  WithScrambledFile(settingsFile, [&](IniFile& ini) {
    std::apply([&](const auto&... option) { (Write(ini, option.key, option.toStored(settings.*option.member)), ...); },
               kOptions);
  });
}

}  // namespace vaxtorin
