// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Vaxtorin Team
// Reading the keys of one section from an INI text: one key at a time (VisitSection, FindValue), or
// every key an access needs in one pass (FindValues).
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "files/cp932.h"
#include "files/ini_syntax.h"

namespace vaxtorin {

// Visits the key lines of the first section named `section` (cp932, any case) in `text`, in order,
// each value cut to kMaxValueBytes, until `visit(name, value)` returns false.
template <typename Visit>
void VisitSection(ByteSource& text, std::string_view section, Visit visit) {
  LineReader lines(text);
  SectionTracker tracker(section);
  while (lines.Next()) {
    const Place place = tracker.Advance(lines.text());
    if (place == Place::After) break;
    if (place == Place::Before) lines.SkipToPossibleHeader();
    if (place != Place::Inside) continue;
    if (const auto pair = KeyValue(lines.text()); pair && !visit(pair->first, Cp932Prefix(pair->second, kMaxValueBytes))) {
      break;
    }
  }
}

// The first value of `key` in the section, or nothing.
inline std::optional<std::string> FindValue(ByteSource& text, std::string_view section, std::string_view key) {
  std::optional<std::string> found;
  VisitSection(text, section, [&](std::string_view name, std::string_view value) {
    if (!EqualsIgnoringCase(name, key)) return true;
    found.emplace(value);
    return false;
  });
  return found;
}

// The first value of each of `keys` (cp932, any case; a name may come twice) in the section, in the
// order of `keys`, or nothing for a key it does not hold: what FindValue gives for each, read in one
// pass. The pass looks only at lines that may start a header or one of the keys, and ends when
// every key is found or the section ends. Memory: the values found, each at most kMaxValueBytes.
std::vector<std::optional<std::string>> FindValues(ByteSource& text, std::string_view section,
                                                   const std::vector<std::string>& keys);

}  // namespace vaxtorin
