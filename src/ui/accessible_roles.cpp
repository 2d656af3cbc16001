// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Vaxtorin Team
// The roles of windows and panels for screen readers.
#include "ui/accessible_roles.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QFrame>

namespace vaxtorin {
namespace {

// Asked for each class of an object, from its own class upwards, before Qt's own factory: only a
// plain QWidget that is a window, and a plain QFrame, are given a role here.
QAccessibleInterface* WindowAndPanelFactory(const QString& className, QObject* object) {
  if (!object || !object->isWidgetType()) return nullptr;
  auto* widget = static_cast<QWidget*>(object);
  if (className == QLatin1String("QWidget") && widget->isWindow()) {
    return new QAccessibleWidget(widget, widget->windowType() == Qt::Dialog ? QAccessible::Dialog : QAccessible::Window);
  }
  if (className == QLatin1String("QFrame")) {
    const QFrame::Shape shape = static_cast<QFrame*>(widget)->frameShape();
    return new QAccessibleWidget(widget, shape == QFrame::HLine || shape == QFrame::VLine ? QAccessible::Separator
                                                                                           : QAccessible::Grouping);
  }
  return nullptr;
}

}  // namespace

void InstallWindowAndPanelRoles() {
  static const bool installed = (QAccessible::installFactory(WindowAndPanelFactory), true);
  (void)installed;
}

}  // namespace vaxtorin
