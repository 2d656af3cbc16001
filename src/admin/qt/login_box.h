// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Vaxtorin Team
// The administrator's login box: a masked field, checked on a thread of its own.
#pragma once

#include "admin/administrator.h"

namespace vaxtorin {

class LoginBox : public PasswordQuestion {
 public:
  bool AskPassword(const std::string& caption, const std::string& prompt,
                   const std::function<bool(const std::string&)>& check) override;
};

}  // namespace vaxtorin
