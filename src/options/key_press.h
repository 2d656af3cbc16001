// A key as the main window's rules see it: which key, whether Ctrl was held, and the text it types.
#pragma once

#include <string>

namespace vaxtorin {

struct KeyPress {
  // 'A'..'Z' and '0'..'9' for those keys, one of the named keys below, or 0 for any other.
  int key = 0;
  bool ctrl = false;
  std::string text;  // UTF-8; empty for a key that types nothing
};

inline constexpr int kKeyEnter = 0x100;
inline constexpr int kKeyEscape = 0x101;
inline constexpr int kKeyBackspace = 0x102;
inline constexpr int kKeyTab = 0x103;

// Whether the key types a character: letters, digits, punctuation, space, Enter, Escape, Backspace,
// Tab, and Ctrl with a letter (a control character). Shift, Ctrl or Alt alone, function keys,
// arrows and Delete type none.
bool TypesCharacter(const KeyPress& press);

}  // namespace vaxtorin
