// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Vaxtorin Team
// What a screen reader is told for a text the screen shows: its translation in the desktop's language
// (ui/translation.h), the Japanese text itself on a Japanese desktop. Each text is marked where it is
// written, QT_TRANSLATE_NOOP("Vaxtorin", "…") (base/spoken_text.h), for lupdate to find.
#pragma once

#include <QCoreApplication>
#include <QString>
#include <cstddef>
#include <string>

#include "base/spoken_text.h"

namespace vaxtorin {

// A text as it stands, or one made from a pattern of SpeakPatterns() with its %s filled in (an
// error's message with its path): the translated pattern with the same filling.
QString Spoken(const char* text);
inline QString Spoken(const std::string& text) { return Spoken(text.c_str()); }

// A pattern with one %s, marked for lupdate where it is written, whose filled texts Spoken() tells
// in translation; and a table of them.
void SpeakPattern(const char* pattern);
template <std::size_t N>
void SpeakPatterns(const char* const (&patterns)[N]) {
  for (const char* pattern : patterns) SpeakPattern(pattern);
}

// The move count as a screen reader is told it: "12手目" (the status bar's text), "move 12".
QString SpokenMoveCount(const QString& moveText);

}  // namespace vaxtorin
