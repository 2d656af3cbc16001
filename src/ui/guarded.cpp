// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Vaxtorin Team
// The application's error handler.
#include "ui/guarded.h"

#include <QMessageBox>
#include <cstdio>

#include "ui/message_boxes.h"

namespace vaxtorin {

void ShowError(const std::string& message) {
  ShowApplicationMessage(QMessageBox::Critical, QStringLiteral("Vaxtorin"), message);
}

void ShowErrorSafely(const char* message) noexcept {
  try {
    ShowError(message);
  } catch (...) {
    std::fprintf(stderr, "%s\n", message);
  }
}

}  // namespace vaxtorin
