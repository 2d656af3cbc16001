// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Vaxtorin Team
// The desktop's default handler for an address, through Qt's desktop services (xdg-open on Linux).
#pragma once

#include "about/link_opener.h"

namespace vaxtorin {

class DesktopLinkOpener : public LinkOpener {
 public:
  // A path (starting with '/') opens as a local file.
  void Open(const std::string& address) override;
};

}  // namespace vaxtorin
