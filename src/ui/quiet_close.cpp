// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Vaxtorin Team
// The close as screen readers hear it.
#include "ui/quiet_close.h"

#include <QAccessible>
#include <QApplication>
#include <QDBusConnection>
#include <QDBusMessage>
#include <QWidget>

namespace vaxtorin {
namespace {

// The name Qt's accessibility bridge gives its connection to the accessibility bus.
constexpr const char* kBridgeConnection = "a11y";
constexpr int kLongestWaitMs = 1000;

}  // namespace

void WaitForTheAccessibilityBus() {
  if (!QAccessible::isActive()) return;
  // A connection's messages reach the bus in order: once the bus has answered a question sent after
  // them, it has passed on every event the bridge sent before.
  const QDBusConnection bridge(QString::fromLatin1(kBridgeConnection));
  if (!bridge.isConnected()) return;
  bridge.call(QDBusMessage::createMethodCall(QStringLiteral("org.freedesktop.DBus"), QStringLiteral("/org/freedesktop/DBus"),
                                             QStringLiteral("org.freedesktop.DBus"), QStringLiteral("GetId")),
              QDBus::Block, kLongestWaitMs);
}

void PutWindowsAwayQuietly() {
  for (QWidget* window : QApplication::topLevelWidgets()) {
    if (window->isVisible()) window->hide();
  }
  QCoreApplication::sendPostedEvents();
  QCoreApplication::processEvents();
  if (!QAccessible::isActive()) return;
  WaitForTheAccessibilityBus();
  // What is destroyed from now on is off the screen already: nothing of it is told.
  QAccessible::installUpdateHandler([](QAccessibleEvent*) {});
}

}  // namespace vaxtorin
