// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Vaxtorin Team
// The window options' keys in the settings file.
#include "options/stored_options.h"

#include <tuple>

#include "files/file_keys.h"
#include "files/with_scrambled_file.h"

namespace vaxtorin {
namespace {

// One option: its key (name and stored default), the member it fills, and how the key's value
// becomes the member's and back.
template <typename Stored, typename T>
struct StoredOption {
  Key<Stored> key;
  T OptionsModel::*member;
  T (*fromStored)(Stored);
  Stored (*toStored)(T);
};

constexpr bool Same(bool value) { return value; }

// The keys, in the order they are written.
constexpr std::tuple kStoredOptions{
    StoredOption<bool, bool>{{"Alpha", false}, &OptionsModel::alphaBlend, Same, Same},
    // The low eight bits: 300 is 44, -1 is 255.
    StoredOption<std::int32_t, std::uint8_t>{{"AlphaBlend", 255}, &OptionsModel::alphaBlendValue,
                                             [](std::int32_t stored) { return static_cast<std::uint8_t>(stored & 0xFF); },
                                             [](std::uint8_t value) { return std::int32_t{value}; }},
    // joshi: the boss.
    StoredOption<bool, bool>{{"joshi", false}, &OptionsModel::bossMode, Same, Same},
    // 0 is the left, 1 the centre, any other code the right.
    StoredOption<std::int32_t, MoveCountAlignment>{
        {"Status", 0}, &OptionsModel::moveCount,
        [](std::int32_t stored) {
          return stored == 0 ? MoveCountAlignment::Left : stored == 1 ? MoveCountAlignment::Centre : MoveCountAlignment::Right;
        },
        [](MoveCountAlignment value) { return static_cast<std::int32_t>(value); }},
};

}  // namespace

OptionsModel ReadStoredOptions(const FileLocation& settingsFile) {
  OptionsModel options;
  WithScrambledFile(settingsFile, [&](IniFile& ini) {
    std::apply([&](const auto&... option) { ReadTogether(ini, {option.key.name...}); }, kStoredOptions);
    std::apply([&](const auto&... option) { ((options.*option.member = option.fromStored(Read(ini, option.key))), ...); },
               kStoredOptions);
  });
  return options;
}

void WriteStoredOptions(const FileLocation& settingsFile, const OptionsModel& options) {
  WithScrambledFile(settingsFile, [&](IniFile& ini) {
    std::apply([&](const auto&... option) { (Write(ini, option.key, option.toStored(options.*option.member)), ...); },
               kStoredOptions);
  });
}

}  // namespace vaxtorin
