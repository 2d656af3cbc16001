// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Vaxtorin Team
// The administrator's login box.
#include "admin/qt/login_box.h"

#include "ui/conversions.h"
#include "ui/input_box.h"

namespace vaxtorin {

bool LoginBox::AskPassword(const std::string& caption, const std::string& prompt,
                           const std::function<bool(const std::string&)>& check) {
  return InputBox::AskPassword(ToQString(caption), ToQString(prompt), check);
}

}  // namespace vaxtorin
