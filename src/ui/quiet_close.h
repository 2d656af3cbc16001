// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Vaxtorin Team
// The close as screen readers hear it: the program's windows go from the screen, the accessibility
// bridge sends what it still has, and the windows' destruction afterwards tells the bus nothing more,
// so that a screen reader hears of a closing program only that its windows went.
#pragma once

namespace vaxtorin {

// Hides every window, waits (a second at the most) until the accessibility bus has taken what the
// bridge sent, and stops the bridge's events for good. Called once, after the event loop has ended
// and before the windows are destroyed.
void PutWindowsAwayQuietly();

// Waits (a second at the most) until the accessibility bus has taken every event the bridge has sent
// so far; at once without a screen reader.
void WaitForTheAccessibilityBus();

}  // namespace vaxtorin
