// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Vaxtorin Team
// What a screen reader is told, in the desktop's language: the program's own translation, chosen
// by the rule of base/desktop_language.h. The screen keeps its Japanese texts in every language.
#pragma once

#include <QStringList>

namespace vaxtorin {

// Installs the program's translation for `uiLanguages` (QLocale::system().uiLanguages()), replacing
// the one installed before: none for Japanese, C and no language (the source texts are Japanese);
// the first language's own where the program has one, else English. Returns whether the desktop
// speaks Japanese by that rule.
bool InstallProgramTranslation(const QStringList& uiLanguages);

}  // namespace vaxtorin
