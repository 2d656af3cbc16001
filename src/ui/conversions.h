// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Vaxtorin Team
// The program's plain types as Qt's: UTF-8 text, colours, line breaks.
#pragma once

#include <QColor>
#include <QString>
#include <string>

#include "base/colour.h"

namespace vaxtorin {

inline QString ToQString(const std::string& utf8) { return QString::fromStdString(utf8); }
inline std::string ToUtf8(const QString& text) { return text.toStdString(); }
inline QColor ToQColor(Rgb colour) { return QColor(colour.red, colour.green, colour.blue); }
// Texts come with Windows line breaks; Qt's labels want plain newlines.
inline QString DisplayText(const std::string& utf8) {
  return ToQString(utf8).replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
}

}  // namespace vaxtorin
