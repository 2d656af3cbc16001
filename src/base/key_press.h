// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Vaxtorin Team
// A key as the main window's rules see it: which key, the modifiers held, and the text it types.
#pragma once

#include <string>

namespace vaxtorin {

struct KeyPress {
  // 'A'..'Z' and '0'..'9' for those keys, one of the named keys below, or 0 for any other.
  int key = 0;
  bool ctrl = false;
  bool alt = false;
  std::string text;  // UTF-8; empty for a key that types nothing
};

inline constexpr int kKeyEnter = 0x100;
inline constexpr int kKeyEscape = 0x101;
inline constexpr int kKeyBackspace = 0x102;
inline constexpr int kKeyTab = 0x103;
inline constexpr int kKeySpace = 0x104;
inline constexpr int kKeyLeft = 0x110;
inline constexpr int kKeyRight = 0x111;
inline constexpr int kKeyUp = 0x112;
inline constexpr int kKeyDown = 0x113;
inline constexpr int kKeyPageUp = 0x114;
inline constexpr int kKeyPageDown = 0x115;
inline constexpr int kKeyHome = 0x116;
inline constexpr int kKeyEnd = 0x117;
inline constexpr int kKeyShift = 0x120;
inline constexpr int kKeyControl = 0x121;
inline constexpr int kKeyAlt = 0x122;
// Function keys: F1 is kKeyF1, F5 is kKeyF1 + 4.
inline constexpr int kKeyF1 = 0x140;

// Whether the key types a character: letters, digits, punctuation, space, Enter, Escape, Backspace,
// and Ctrl with a letter (a control character). Nothing else: not Tab, no key with Alt held, not Ctrl
// with any other key, and not Shift, Ctrl or Alt alone, function keys or arrows, which type nothing.
bool TypesCharacter(const KeyPress& press);

}  // namespace vaxtorin
