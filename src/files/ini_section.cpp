// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Vaxtorin Team
// Reading every key an access needs from an INI text in one pass.
#include "files/ini_section.h"

namespace vaxtorin {
namespace {

// What may start a line that matters inside the section: a header ending it, a blank before a name,
// or the first byte of a key still to find, in either case ('=' for an empty name).
LineStarts InsideStarts(const std::vector<std::string>& keys, const std::vector<std::optional<std::string>>& found) {
  LineStarts starts = HeaderStarts();
  for (std::size_t i = 0; i < keys.size(); ++i) {
    if (found[i]) continue;
    if (keys[i].empty()) {
      starts.Add('=');
      continue;
    }
    const char first = keys[i].front();
    starts.Add(first);
    if (first >= 'a' && first <= 'z') starts.Add(static_cast<char>(first - 'a' + 'A'));
    if (first >= 'A' && first <= 'Z') starts.Add(static_cast<char>(first - 'A' + 'a'));
  }
  return starts;
}

}  // namespace

std::vector<std::optional<std::string>> FindValues(ByteSource& text, std::string_view section,
                                                   const std::vector<std::string>& keys) {
  std::vector<std::optional<std::string>> found(keys.size());
  std::size_t left = keys.size();
  if (left == 0) return found;
  LineStarts insideStarts = InsideStarts(keys, found);
  LineReader lines(text);
  SectionTracker tracker(section);
  while (lines.Next()) {
    const Place place = tracker.Advance(lines.text());
    if (place == Place::After) break;
    if (place == Place::Before) {
      lines.SkipToPossibleHeader();
      continue;
    }
    if (place == Place::Inside) {
      if (const auto pair = KeyValue(lines.text())) {
        bool foundOne = false;
        for (std::size_t i = 0; i < keys.size(); ++i) {
          if (found[i] || !EqualsIgnoringCase(pair->first, keys[i])) continue;
          found[i].emplace(Cp932Prefix(pair->second, kMaxValueBytes));
          foundOne = true;
          --left;
        }
        if (left == 0) break;
        if (foundOne) insideStarts = InsideStarts(keys, found);
      }
    }
    lines.SkipToLineStartingWith(insideStarts);
  }
  return found;
}

}  // namespace vaxtorin
