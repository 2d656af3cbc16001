// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Vaxtorin Team
// What a screen reader is told for the texts the screen shows.
#include "ui/spoken.h"

#include <vector>

namespace vaxtorin {
namespace {

std::vector<std::string>& Patterns() {
  static std::vector<std::string> patterns;
  return patterns;
}

QString Told(const QString& text) {
  QString told = text;
  return told.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
}

}  // namespace

void SpeakPattern(const char* pattern) {
  for (const std::string& known : Patterns()) {
    if (known == pattern) return;
  }
  Patterns().emplace_back(pattern);
}

QString Spoken(const char* text) {
  // The pattern that fits with the most of its own text ("別の Vaxtorin が使用中のため、%s に書き込めません"
  // before "%s に書き込めません").
  const std::string whole = text;
  const std::string* best = nullptr;
  std::string filling;
  for (const std::string& pattern : Patterns()) {
    const std::size_t at = pattern.find("%s");
    if (at == std::string::npos || (best && best->size() >= pattern.size())) continue;
    const std::string before = pattern.substr(0, at);
    const std::string after = pattern.substr(at + 2);
    if (whole.size() < before.size() + after.size() || !whole.starts_with(before) || !whole.ends_with(after)) continue;
    best = &pattern;
    filling = whole.substr(before.size(), whole.size() - before.size() - after.size());
  }
  if (best) {
    return Told(QCoreApplication::translate("Vaxtorin", best->c_str()).replace(QStringLiteral("%s"), QString::fromStdString(filling)));
  }
  return Told(QCoreApplication::translate("Vaxtorin", text));
}

QString SpokenMoveCount(const QString& moveText) {
  const QString suffix = QStringLiteral("手目");
  if (!moveText.endsWith(suffix)) return moveText;
  return QCoreApplication::translate("Vaxtorin", "%1手目").arg(moveText.chopped(suffix.size()));
}

}  // namespace vaxtorin
