// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Vaxtorin Team
// How a key of Settings.ini or of a board file is declared (its name, its type, and what a missing
// or malformed one reads as), read and written. Each room declares its own keys; all of them live
// in the section kSection. An access that reads several keys names them first (ReadTogether), so
// that one pass over the file reads them all.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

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

// The reads that follow ask for these keys of kSection.
inline void ReadTogether(IniFile& ini, const std::vector<std::string>& names) { ini.ReadTogether(kSection, names); }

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
