// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Vaxtorin Team
// Every key of Settings.ini and of a board file, declared once: its name, its type, and what a
// missing or malformed one reads as. All of them live in the section kSection.
#pragma once

#include <cstdint>
#include <string>

#include "base/levels.h"
#include "files/ini_file.h"

namespace vaxtorin {

inline constexpr const char* kSection = "Vaxtorin";

template <typename T>
struct Key {
  const char* name;
  T fallback;
};

// A family of keys named by a prefix and a number ("Level0", "Block25").
template <typename T>
struct NumberedKey {
  const char* prefix;
  T fallback;
  std::string Name(int number) const { return prefix + std::to_string(number); }
};

namespace keys {

// Settings.ini: the four window options (options/, read at start and written at the close).
inline constexpr Key<bool> kAlpha{"Alpha", false};              // the main window is translucent
inline constexpr Key<std::int32_t> kAlphaBlend{"AlphaBlend", 255};  // its opacity, the low eight bits
inline constexpr Key<bool> kBossMode{"joshi", false};           // boss mode (joshi, the boss)
inline constexpr Key<std::int32_t> kStatus{"Status", 0};          // the move count: 0 left, 1 centre, else right

// Settings.ini: the best score and its holder per level index, "Level0".."Level7" and "Name0".."Name7"
// (kNoLevel's too, for boards without a level).
inline constexpr NumberedKey<std::int32_t> kBestMoves{"Level", 1000};
inline constexpr NumberedKey<const char*> kBestName{"Name", "名無しさん"};
inline constexpr int kBestScoreIndexes = kNoLevel + 1;

// Settings.ini: the administrator's password, as a salted hash; empty or missing: the default.
inline constexpr Key<const char*> kAdminPassword{"AdminPassword", ""};

// A board file, written in this order: "Block1".."Block25" (lit), "te" and "GameMode".
inline constexpr NumberedKey<bool> kCell{"Block", true};
inline constexpr Key<std::int32_t> kMoveCount{"te", 0};
inline constexpr Key<std::int32_t> kLevelIndex{"GameMode", kNoLevel};

}  // namespace keys

// What a key of each type holds in the program: strings as UTF-8.
template <typename T>
struct Held {
  using type = T;
};
template <>
struct Held<const char*> {
  using type = std::string;
};

// Reads and writes one key in kSection, by its type.
inline bool ReadKey(IniFile& ini, const std::string& name, bool fallback) { return ini.ReadBool(kSection, name, fallback); }
inline std::int32_t ReadKey(IniFile& ini, const std::string& name, std::int32_t fallback) {
  return ini.ReadInteger(kSection, name, fallback);
}
inline std::string ReadKey(IniFile& ini, const std::string& name, const char* fallback) {
  return ini.ReadString(kSection, name, fallback);
}
inline void WriteKey(IniFile& ini, const std::string& name, bool value) { ini.WriteBool(kSection, name, value); }
inline void WriteKey(IniFile& ini, const std::string& name, std::int32_t value) { ini.WriteInteger(kSection, name, value); }
inline void WriteKey(IniFile& ini, const std::string& name, const std::string& value) {
  ini.WriteString(kSection, name, value);
}

template <typename T>
typename Held<T>::type Read(IniFile& ini, const Key<T>& key) {
  return ReadKey(ini, key.name, key.fallback);
}
template <typename T>
typename Held<T>::type Read(IniFile& ini, const NumberedKey<T>& key, int number) {
  return ReadKey(ini, key.Name(number), key.fallback);
}
template <typename T>
void Write(IniFile& ini, const Key<T>& key, const typename Held<T>::type& value) {
  WriteKey(ini, key.name, value);
}
template <typename T>
void Write(IniFile& ini, const NumberedKey<T>& key, int number, const typename Held<T>::type& value) {
  WriteKey(ini, key.Name(number), value);
}

}  // namespace vaxtorin
