// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Vaxtorin Team
// What a screen reader takes each window and panel for: a top-level window is a window (a frame) or
// a dialog, never a filler; a panel inside one (a QFrame that holds controls) is a grouping, never a
// window of its own; a bevel line is a separator. Screen readers find the window around a control
// by its role, and drop the focus events of a control whose window they cannot find active.
#pragma once

class QWidget;

namespace vaxtorin {

// Makes a screen reader say `widget`'s accessible name each time it shows, wherever the focus is and
// even when its window has gone by the time the screen reader comes to it: a notification.
void SayWhenShown(QWidget* widget);

// Gives every window and panel of the program its role (once per program).
void InstallWindowAndPanelRoles();

// Makes a screen reader read `window` whole when it shows: its description is the text of its labels
// in reading order, which a screen reader reads with a dialog's title (it passes over labels of a
// single word, as a table's are), followed by the window's own accessible description where it has one.
// For a window whose labels say what it is for.
void ReadWholeWhenShown(QWidget* window);

}  // namespace vaxtorin
