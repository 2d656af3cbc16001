// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Vaxtorin Team
// Centring a window on the desktop by its frame, as a player sees it: a window's position names its
// frame's corner, and the frame's size is known only once the window manager has framed the window.
#pragma once

class QWidget;

namespace vaxtorin {

// Centres `window` by what is known of its frame now, again once it is next exposed (framed), and
// again as its frame becomes known in the second after.
// Call it before showing the window.
void CentreByFrameWhenShown(QWidget* window);

}  // namespace vaxtorin
