// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Vaxtorin Team
// The name box of a new record.
#include "ranking/qt/name_box.h"

#include "ui/conversions.h"
#include "ui/input_box.h"
#include "ui/spoken.h"

namespace vaxtorin {
namespace {

// What a screen reader calls the box, whose caption is blank: the question it asks.
constexpr const char* kAccessibleName = QT_TRANSLATE_NOOP("Vaxtorin", "名前の入力");

}  // namespace

std::optional<std::string> NameBox::AskName(const std::string& prompt) {
  const std::optional<QString> name =
      InputBox::Ask(QString(), ToQString(prompt), 255, QLineEdit::Normal, Spoken(kAccessibleName));
  if (!name) return std::nullopt;
  return ToUtf8(*name);
}

}  // namespace vaxtorin
