// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Vaxtorin Team
// Windows where the compositor alone places them (Qt's Wayland platform): every dialog and box
// with the main window as its parent, and menus that open over the main window.
#pragma once

#include <QPoint>
#include <QRect>

class QMenu;
class QWidget;

namespace vaxtorin {

// Whether the compositor places the program's windows and tells it nothing of where: a Wayland
// client cannot place its own windows or learn where they are on the screen.
bool CompositorPlacesWindows();

// From now on, every dialog and box shown without a parent window of its own has `mainWindow` as
// its parent, so that the compositor places it over the game (and keeps it above).
void GiveDialogsTheMainWindowAsParent(QWidget* mainWindow);

// Where a popup of `popup`'s size goes, from `popup`'s place, to lie within `frame` as far as it can:
// moved up and left no further than it must, and started at the frame's left edge when it is wider.
QPoint PlaceWithin(const QRect& popup, const QRect& frame);

// `menu` and its submenus open within `window`'s frame, wherever it is asked to open: the one
// place known to be on the screen where the program cannot learn where the window is, and the
// compositor may not move a menu that runs past the screen's edge.
void KeepMenuWithin(QMenu* menu, QWidget* window);

}  // namespace vaxtorin
