// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Vaxtorin Team
// The key-level merge: a section's new values written onto the current version of a file.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "files/ini_syntax.h"

namespace vaxtorin {

// One key's new value, as cp932 bytes; the value holds no line break.
struct KeyWrite {
  std::string key;
  std::string value;
};

// Writes the text of `current` (or of no file) to `out` with each key's line in the first section
// named `section` replaced, or added after the section's last line that is not blank; a missing
// section is added at the end. Every other byte stays as it was. When `watch` is given, `watched`
// gets what FindValue reads of that key in `current`, found in the same pass.
void MergeSectionKeys(LineReader* current, ByteSink& out, std::string_view section,
                      const std::vector<KeyWrite>& writes, const std::string* watch = nullptr,
                      std::optional<std::string>* watched = nullptr);

}  // namespace vaxtorin
