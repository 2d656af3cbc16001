// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Vaxtorin Team
// The language of what the program tells beside its screen.
#include "base/desktop_language.h"

namespace vaxtorin {

bool DesktopSpeaksJapanese(const std::vector<std::string>& uiLanguages) {
  if (uiLanguages.empty()) return true;
  const std::string& first = uiLanguages.front();
  if (first.empty() || first == "C" || first == "POSIX" || first.starts_with("C.") || first.starts_with("C-")) return true;
  // "ja", "ja-JP", "ja_JP", "ja-Jpan-JP"; not "jam" (Jamaican Creole) nor "jv".
  return first == "ja" || first.starts_with("ja-") || first.starts_with("ja_");
}

std::string HelpPageName(bool japanese) { return japanese ? "help.html" : "help.en.html"; }

}  // namespace vaxtorin
