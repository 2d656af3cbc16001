// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Vaxtorin Team
// A password field tells screen readers (and any client of the desktop's accessibility bus) that
// text came or went, never which: Qt's line edit sends the typed characters themselves with each
// change, even while it shows dots. Every such change of a field that hides its text goes out
// with "*" in place of each character, as a screen reader's neutral echo of a password.
#pragma once

#include <memory>

class QAccessibleEvent;

namespace vaxtorin {

// The event to send in place of `event`: a copy with its text masked when it tells a change of a
// field that hides its text; nothing when `event` may go as it is.
std::unique_ptr<QAccessibleEvent> WithoutSecret(QAccessibleEvent* event);

// Sends every accessibility event of the program through WithoutSecret (once per program).
void InstallSecretFieldGuard();

}  // namespace vaxtorin
