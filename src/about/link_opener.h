// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Vaxtorin Team
// Opening an address (a web address, or a file's path) with the desktop's default handler.
#pragma once

#include <string>

namespace vaxtorin {

// Opens without waiting for the handler and without looking at its result.
class LinkOpener {
 public:
  virtual ~LinkOpener() = default;
  virtual void Open(const std::string& address) = 0;
};

}  // namespace vaxtorin
