// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Vaxtorin Team
// What a screen reader is told for a text the screen shows: its translation in the desktop's language
// (ui/translation.h), the Japanese text itself on a Japanese desktop. Each text is marked where it is
// written, QT_TRANSLATE_NOOP("Vaxtorin", "…") (base/spoken_text.h), for lupdate to find.
#pragma once

#include <QCoreApplication>
#include <QString>
#include <string>

#include "base/spoken_text.h"

namespace vaxtorin {

inline QString Spoken(const char* text) {
  return QCoreApplication::translate("Vaxtorin", text).replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
}
inline QString Spoken(const std::string& text) { return Spoken(text.c_str()); }

// The move count as a screen reader is told it: "12手目" (the status bar's text), "move 12".
QString SpokenMoveCount(const QString& moveText);

}  // namespace vaxtorin
