// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Vaxtorin Team
// Password fields that keep their text to themselves.
#include "ui/secret_fields.h"

#include <QAccessible>
#include <QLineEdit>

namespace vaxtorin {
namespace {

// Stands between Qt and the accessibility bus as the update handler. Each event passes through
// Guard, which asks WithoutSecret for a masked copy and hands SendOn either that copy or the
// original. A field counts as secret in every echo mode but Normal, judged at the moment of the
// event.
bool HidesItsText(QObject* object) {
  const auto* field = qobject_cast<QLineEdit*>(object);
  return field && field->echoMode() != QLineEdit::Normal;
}

// The length is kept so that positions and counts still agree with the field: "abc" becomes "***".
QString Masked(const QString& text) { return QString(text.size(), QLatin1Char('*')); }

QAccessible::UpdateHandler previousHandler = nullptr;

// Sends `event` on to the desktop, the way Qt would have without this handler.
void SendOn(QAccessibleEvent* event) {
  if (previousHandler) {
    previousHandler(event);
    return;
  }
  // With Guard still installed, updateAccessibility() would call it again without end. It is taken
  // off for this one delivery and put back straight after.
  QAccessible::UpdateHandler self = QAccessible::installUpdateHandler(nullptr);
  QAccessible::updateAccessibility(event);
  QAccessible::installUpdateHandler(self);
}

void Guard(QAccessibleEvent* event) {
  // The copy belongs to this function and lives until SendOn has returned.
  const std::unique_ptr<QAccessibleEvent> masked = WithoutSecret(event);
  SendOn(masked ? masked.get() : event);
}

}  // namespace

std::unique_ptr<QAccessibleEvent> WithoutSecret(QAccessibleEvent* event) {
  QObject* field = event->object();
  if (!HidesItsText(field)) return nullptr;
  switch (event->type()) {
    case QAccessible::TextInserted: {
      const auto* inserted = static_cast<QAccessibleTextInsertEvent*>(event);
      return std::make_unique<QAccessibleTextInsertEvent>(field, inserted->changePosition(), Masked(inserted->textInserted()));
    }
    case QAccessible::TextRemoved: {
      const auto* removed = static_cast<QAccessibleTextRemoveEvent*>(event);
      return std::make_unique<QAccessibleTextRemoveEvent>(field, removed->changePosition(), Masked(removed->textRemoved()));
    }
    case QAccessible::TextUpdated: {
      const auto* updated = static_cast<QAccessibleTextUpdateEvent*>(event);
      return std::make_unique<QAccessibleTextUpdateEvent>(field, updated->changePosition(), Masked(updated->textRemoved()),
                                                          Masked(updated->textInserted()));
    }
    case QAccessible::ValueChanged: {
      const auto* changed = static_cast<QAccessibleValueChangeEvent*>(event);
      // Only a string value can hold the field's text; other values go out unchanged.
      if (changed->value().typeId() != QMetaType::QString) return nullptr;
      return std::make_unique<QAccessibleValueChangeEvent>(field, Masked(changed->value().toString()));
    }
    default:
      return nullptr;
  }
}

void InstallSecretFieldGuard() {
  // The handler found here is kept and called by SendOn. Installing twice would store Guard as its
  // own predecessor and loop, hence the static.
  static const bool installed = (previousHandler = QAccessible::installUpdateHandler(Guard), true);
  (void)installed;
}

}  // namespace vaxtorin
