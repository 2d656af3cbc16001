// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Vaxtorin Team
// Reading the keys of one section from an INI text.
#pragma once

#include <optional>
#include <string>
#include <string_view>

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

}  // namespace vaxtorin
