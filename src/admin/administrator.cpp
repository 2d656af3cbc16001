// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Vaxtorin Team
// The administrator's login.
#include "admin/administrator.h"

#include "admin/admin_password.h"
#include "admin/sodium_library.h"

namespace vaxtorin {

void AdministratorLogin::KeyDown(const KeyPress& press) {
  if (press.key != 'K' || !press.ctrl) return;
  const std::string hash = ReadAdminPasswordHash(settingsFile_);
  // libsodium is loaded here, on the window's thread, so that its absence is told before the question.
  Sodium();
  const auto check = [hash](const std::string& typed) { return VerifyAdminPassword(hash, typed); };
  if (question_.AskPassword(kLoginCaption, kLoginPrompt, check)) window_.ShowInFront();
}

}  // namespace vaxtorin
