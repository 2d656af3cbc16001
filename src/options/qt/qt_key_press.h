// A Qt key event as the window rules see a key.
#pragma once

#include <QKeyEvent>

#include "options/key_press.h"

namespace vaxtorin {

KeyPress ToKeyPress(const QKeyEvent& event);

}  // namespace vaxtorin
