// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Vaxtorin Team
// Transparency.
#include "options/transparency.h"

#include <algorithm>

namespace vaxtorin {

// Turns slider positions into the stored opacity level, shown at once, and keys into slider moves.
void Transparency::SetLevel(int position) {
  // Clamped before the cast, which would wrap: 300 is stored as 255, not 44.
  options_.alphaBlendValue = static_cast<std::uint8_t>(std::clamp(position, 0, 255));
  // The on/off flag goes along unchanged, so moving the slider never switches transparency on.
  view_.ShowOpacity(options_.alphaBlend, options_.alphaBlendValue);
}

SliderMove SliderMoveFor(int key) {
  switch (key) {
    case kKeyLeft:
    case kKeyUp:
    case kKeyPageUp:
      return SliderMove::Lower;
    case kKeyRight:
    case kKeyDown:
    case kKeyPageDown:
      return SliderMove::Raise;
    case kKeyHome:
      return SliderMove::ToMinimum;
    case kKeyEnd:
      return SliderMove::ToMaximum;
    default:
      return SliderMove::None;
  }
}

}  // namespace vaxtorin
