// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Vaxtorin Team
// A key as the main window's rules see it.
#include "base/key_press.h"

namespace vaxtorin {

bool TypesCharacter(const KeyPress& press) {
  if (press.alt) return false;  // Alt makes a menu key of the key, no character
  if (press.ctrl) return press.key >= 'A' && press.key <= 'Z';
  switch (press.key) {
    case kKeyEnter:
    case kKeyEscape:
    case kKeyBackspace:
      return true;
    case kKeyTab:
      return false;
    default:
      break;
  }
  // Printable text; a control character alone (Delete types 0x7F on some desktops) is none.
  if (press.text.empty()) return false;
  const auto first = static_cast<unsigned char>(press.text.front());
  return first >= 0x20 && first != 0x7F;
}

}  // namespace vaxtorin
