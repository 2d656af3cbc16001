// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Vaxtorin Team
// What a screen reader hears of a menu's items beyond what the menu draws: an item whose option is in
// force is said "checked" though the menu draws no mark beside it, and the item that opens a submenu
// says so after its caption, in the word its window gives.
#pragma once

class QAction;
class QMenu;
class QString;

namespace vaxtorin {

// Tells screen readers the items of `menu` and of its submenus in this way (the items already there);
// an item that opens a submenu is named by its caption and `submenuWord`.
void TellMenuItemStates(QMenu* menu, const QString& submenuWord);

// Whether `item`'s option is the one in force; the menu draws the item as before.
void SetInForce(QAction* item, bool inForce);

// What a screen reader calls `item` (a menu's item, or a submenu's own item): `name`, in the
// desktop's language, in place of its caption, which the menu draws as before.
void SetSpokenName(QAction* item, const QString& name);

}  // namespace vaxtorin
