// A key as the main window's rules see it.
#include "options/key_press.h"

namespace vaxtorin {

bool TypesCharacter(const KeyPress& press) {
  switch (press.key) {
    case kKeyEnter:
    case kKeyEscape:
    case kKeyBackspace:
    case kKeyTab:
      return true;
    default:
      break;
  }
  if (press.ctrl && press.key >= 'A' && press.key <= 'Z') return true;
  // Printable text; a control character alone (Delete types 0x7F on some desktops) is none.
  if (press.text.empty()) return false;
  const auto first = static_cast<unsigned char>(press.text.front());
  return first >= 0x20 && first != 0x7F;
}

}  // namespace vaxtorin
