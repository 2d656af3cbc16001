// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Vaxtorin Team
// A Qt key event as the window rules see a key.
#include "ui/qt_key_press.h"

#include <utility>

#include "ui/conversions.h"

namespace vaxtorin {

// Turns a Qt key event into a KeyPress: the key's code, the Ctrl and Alt flags, and the typed text
// in UTF-8. A key outside the ranges and the table leaves `key` at its default, though its text is
// still passed on.
KeyPress ToKeyPress(const QKeyEvent& event) {
  // Several Qt keys may share one code: both Enter keys give kKeyEnter, and Shift+Tab, which Qt
  // reports as Backtab, gives kKeyTab.
  static const std::pair<int, int> kNamed[] = {
      {Qt::Key_Return, kKeyEnter},        {Qt::Key_Enter, kKeyEnter},       {Qt::Key_Escape, kKeyEscape},
      {Qt::Key_Backspace, kKeyBackspace}, {Qt::Key_Tab, kKeyTab},           {Qt::Key_Backtab, kKeyTab},
      {Qt::Key_Space, kKeySpace},         {Qt::Key_Left, kKeyLeft},         {Qt::Key_Right, kKeyRight},
      {Qt::Key_Up, kKeyUp},               {Qt::Key_Down, kKeyDown},         {Qt::Key_PageUp, kKeyPageUp},
      {Qt::Key_PageDown, kKeyPageDown},   {Qt::Key_Home, kKeyHome},         {Qt::Key_End, kKeyEnd},
      {Qt::Key_Shift, kKeyShift},         {Qt::Key_Control, kKeyControl},   {Qt::Key_Alt, kKeyAlt}};
  KeyPress press;
  const int key = event.key();
  // Letters and digits keep Qt's own codes; function keys are shifted by their distance from F1,
  // so F5 becomes kKeyF1 + 4.
  if ((key >= Qt::Key_A && key <= Qt::Key_Z) || (key >= Qt::Key_0 && key <= Qt::Key_9)) press.key = key;
  else if (key >= Qt::Key_F1 && key <= Qt::Key_F35) press.key = kKeyF1 + (key - Qt::Key_F1);
  for (const auto& [qtKey, named] : kNamed) {
    if (key == qtKey) press.key = named;
  }
  press.ctrl = event.modifiers().testFlag(Qt::ControlModifier);
  press.alt = event.modifiers().testFlag(Qt::AltModifier);
  press.text = ToUtf8(event.text());
  return press;
}

}  // namespace vaxtorin
