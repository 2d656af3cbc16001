// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Vaxtorin Team
// The roles of windows and panels for screen readers.
#include "ui/accessible_roles.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QFrame>
#include <QLabel>
#include <algorithm>

namespace vaxtorin {
namespace {

constexpr const char* kReadWhole = "vaxtorinReadWhole";
constexpr const char* kSaidWhenShown = "vaxtorinSaidWhenShown";

// A window read whole: a dialog whose description is its labels' text, top to bottom, left to right,
// each as a screen reader is told it (its name in the desktop's language where it has one), then the
// window's own description.
class ReadWholeAccessible : public QAccessibleWidget {
 public:
  explicit ReadWholeAccessible(QWidget* window) : QAccessibleWidget(window, QAccessible::Dialog) {}
  QString text(QAccessible::Text kind) const override {
    if (kind != QAccessible::Description) return QAccessibleWidget::text(kind);
    QList<QLabel*> labels;
    for (QLabel* label : widget()->findChildren<QLabel*>()) {
      if (label->isVisibleTo(widget()) && !label->text().isEmpty()) labels << label;
    }
    const auto at = [this](const QLabel* label) {
      const QPoint place = label->mapTo(widget(), QPoint(0, 0));
      return std::pair(place.y(), place.x());
    };
    std::stable_sort(labels.begin(), labels.end(), [&](const QLabel* a, const QLabel* b) { return at(a) < at(b); });
    QStringList texts;
    for (const QLabel* label : labels) texts << (label->accessibleName().isEmpty() ? label->text() : label->accessibleName());
    // Then what the window itself says of how it is used.
    if (!widget()->accessibleDescription().isEmpty()) texts << widget()->accessibleDescription();
    return texts.join(QLatin1Char(' '));
  }
};

// Asked for each class of an object, from its own class upwards, before Qt's own factory: only a
// plain QWidget that is a window, and a plain QFrame, are given a role here.
QAccessibleInterface* WindowAndPanelFactory(const QString& className, QObject* object) {
  if (!object || !object->isWidgetType()) return nullptr;
  auto* widget = static_cast<QWidget*>(object);
  if (widget->property(kSaidWhenShown).toBool()) return new QAccessibleWidget(widget, QAccessible::Notification);
  if (widget->isWindow() && widget->property(kReadWhole).toBool()) return new ReadWholeAccessible(widget);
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

void ReadWholeWhenShown(QWidget* window) {
  window->setProperty(kReadWhole, true);
  // An interface told before (a box's own, made as it was built) gives way to this one.
  if (QAccessibleInterface* told = QAccessible::queryAccessibleInterface(window)) {
    if (told->role() != QAccessible::Dialog || !dynamic_cast<ReadWholeAccessible*>(told)) {
      QAccessible::deleteAccessibleInterface(QAccessible::uniqueId(told));
    }
  }
}

void SayWhenShown(QWidget* widget) {
  widget->setProperty(kSaidWhenShown, true);
  // An interface made before (as its name was set) gives way to one with that role.
  if (QAccessibleInterface* told = QAccessible::queryAccessibleInterface(widget)) {
    if (told->role() != QAccessible::Notification) QAccessible::deleteAccessibleInterface(QAccessible::uniqueId(told));
  }
}

void InstallWindowAndPanelRoles() {
  static const bool installed = (QAccessible::installFactory(WindowAndPanelFactory), true);
  (void)installed;
}

}  // namespace vaxtorin
