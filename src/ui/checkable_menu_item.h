// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Vaxtorin Team
// A menu item with a check mark as screen readers see it: a toggle (a check box, the toggle the
// desktop's screen-reader bridge knows) with its checked state, which their press action clicks.
#pragma once

namespace vaxtorin {

// Makes screen readers see every checkable item of a menu so (once per program).
void InstallCheckableMenuItemAccessibility();

}  // namespace vaxtorin
