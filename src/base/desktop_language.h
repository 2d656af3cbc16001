// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Vaxtorin Team
// The language of what the program tells beside its screen: the help, and what a screen reader is
// told. The screen itself shows its Japanese texts in every language.
#pragma once

#include <string>
#include <vector>

namespace vaxtorin {

// Whether the desktop's first language (`uiLanguages`, most preferred first, as QLocale::uiLanguages()
// gives them: "ja-JP", "en-US", "C") is the program's own: Japanese, or none at all (C, POSIX, an
// empty list). Any other language is told in a translation: its own where the program has one,
// else English.
bool DesktopSpeaksJapanese(const std::vector<std::string>& uiLanguages);

// The help page in that language: "help.html" (Japanese) or "help.en.html" (English), a file name in
// the help's folder and in the compiled-in help alike.
std::string HelpPageName(bool japanese);

}  // namespace vaxtorin
