// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Vaxtorin Team
// The desktop's default handler for an address.
#include "about/qt/desktop_link_opener.h"

#include <QDesktopServices>
#include <QUrl>

#include "ui/conversions.h"

namespace vaxtorin {

void DesktopLinkOpener::Open(const std::string& address) {
  const QString text = ToQString(address);
  QDesktopServices::openUrl(text.startsWith('/') ? QUrl::fromLocalFile(text) : QUrl(text));
}

}  // namespace vaxtorin
