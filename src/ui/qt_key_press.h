// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Vaxtorin Team
// A Qt key event as the window rules see a key.
#pragma once

#include <QKeyEvent>

#include "base/key_press.h"

namespace vaxtorin {

KeyPress ToKeyPress(const QKeyEvent& event);

}  // namespace vaxtorin
