// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Vaxtorin Team
// Marks a text that the screen shows in Japanese and a screen reader is told in the desktop's
// language: QT_TRANSLATE_NOOP("Vaxtorin", "…") is the text itself, and lupdate finds it in any file,
// so the rules can mark their texts without Qt. The windows tell it through ui/spoken.h.
#pragma once

#ifndef QT_TRANSLATE_NOOP
// As Qt defines it (qglobal.h): the same definition, so that either may come first.
#define QT_TRANSLATE_NOOP(scope, x) x
#endif
