// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Vaxtorin Team
// A box answered from the keyboard closes as the key comes up.
#pragma once

class QWidget;

namespace vaxtorin {

// Return, Enter and Esc answer `box` as they are released, not as they are pressed. A screen reader
// hears of a key before the program does: so it has heard the whole key while the box still has the
// focus, and what opens next (the name box after the clear's message) is new to it, and said. Answered
// on the press, the box could be gone and the next window active before the screen reader heard the
// release, and it would take that window for one it already knew. Call it once the box's controls exist.
void AnswerAsTheKeyComesUp(QWidget* box);

}  // namespace vaxtorin
