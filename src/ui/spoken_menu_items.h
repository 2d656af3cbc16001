// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Vaxtorin Team
// Menu items as screen readers see them, named in the desktop's language while the menu shows its
// Japanese captions.
#pragma once

class QAction;
class QString;

namespace vaxtorin {

// What a screen reader calls `action` (a menu's item, or a submenu's own item): `name`, in place of
// its caption. Its role, place, check state and actions stay a menu item's.
void SetSpokenName(QAction* action, const QString& name);

}  // namespace vaxtorin
