// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Vaxtorin Team
// What a screen reader is told for the texts the screen shows.
#include "ui/spoken.h"

namespace vaxtorin {

QString SpokenMoveCount(const QString& moveText) {
  const QString suffix = QStringLiteral("手目");
  if (!moveText.endsWith(suffix)) return moveText;
  return QCoreApplication::translate("Vaxtorin", "%1手目").arg(moveText.chopped(suffix.size()));
}

}  // namespace vaxtorin
