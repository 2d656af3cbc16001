// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Vaxtorin Team
// Menu items named for screen readers in the desktop's language.
#include "ui/spoken_menu_items.h"

#include <QAccessible>
#include <QAccessibleActionInterface>
#include <QAction>
#include <QMenu>
#include <QPointer>
#include <QString>

namespace vaxtorin {
namespace {

// Puts a spoken name on a menu item by way of a dynamic property, which serves both as the name's
// storage and as the sign that the factory should handle the action. SetSpokenName installs the
// factory on its first call and writes the property. When Qt later asks for the action's
// interface, the factory finds the menu that lists it and builds a SpokenMenuItem, which takes its
// name from the property and the rest from the live menu and action.
constexpr const char* kSpokenName = "vaxtorinSpokenName";

// The menu that shows `action` as one of its items.
QMenu* MenuOf(QAction* action) {
  for (QObject* object : action->associatedObjects()) {
    // Being associated with a menu is not enough: the action must be among the menu's items, or it
    // would have no place there to report.
    if (auto* menu = qobject_cast<QMenu*>(object); menu && menu->actions().contains(action)) return menu;
  }
  return nullptr;
}

// A menu item as Qt's own shows it to screen readers (its role, state, place and actions), with the
// spoken name.
class SpokenMenuItem : public QAccessibleInterface, public QAccessibleActionInterface {
 public:
  // The menu is fixed here, when the interface is made. Both pointers are QPointers because Qt may
  // keep the interface after either object is gone, so the methods check them before use.
  SpokenMenuItem(QMenu* menu, QAction* action) : menu_(menu), action_(action) {}

  bool isValid() const override { return menu_ && action_; }
  QObject* object() const override { return action_; }
  QWindow* window() const override { return menu_ ? menu_->windowHandle() : nullptr; }
  QAccessibleInterface* parent() const override { return menu_ ? QAccessible::queryAccessibleInterface(menu_) : nullptr; }
  QAccessibleInterface* child(int index) const override {
    // A submenu is the item's single child, at index 0; childCount() and indexOfChild() have to
    // agree with this.
    return index == 0 && action_ && action_->menu() ? QAccessible::queryAccessibleInterface(action_->menu()) : nullptr;
  }
  int childCount() const override { return action_ && action_->menu() ? 1 : 0; }
  int indexOfChild(const QAccessibleInterface* child) const override {
    return child && action_ && action_->menu() && child->object() == action_->menu() ? 0 : -1;
  }
  QAccessibleInterface* childAt(int, int) const override { return nullptr; }
  QAccessibleInterface* focusChild() const override { return nullptr; }

  QString text(QAccessible::Text kind) const override {
    if (!action_) return QString();
    // Read at each question, so a new name given to SetSpokenName is heard without making another
    // interface. It is passed on as given, with nothing stripped.
    if (kind == QAccessible::Name) return action_->property(kSpokenName).toString();
    if (kind == QAccessible::Accelerator) return action_->shortcut().toString(QKeySequence::NativeText);
    return QString();
  }
  void setText(QAccessible::Text, const QString&) override {}
  QRect rect() const override {
    if (!menu_ || !action_) return QRect();
    const QRect place = menu_->actionGeometry(action_);
    // Only the corner is moved to screen coordinates. In a menu whose origin is at (100, 200), an
    // item at (0, 44) is reported at (100, 244), its size unchanged.
    return QRect(menu_->mapToGlobal(place.topLeft()), place.size());
  }
  QAccessible::Role role() const override {
    return action_ && action_->isSeparator() ? QAccessible::Separator : QAccessible::MenuItem;
  }
  QAccessible::State state() const override {
    QAccessible::State state;
    if (!menu_ || !action_) return state;
    if (!menu_->isVisible() || !action_->isVisible()) state.invisible = true;
    if (menu_->activeAction() == action_) state.focused = true;
    if (action_->isCheckable()) state.checkable = true;
    if (action_->isChecked()) state.checked = true;
    if (!action_->isEnabled()) state.disabled = true;
    if (action_->menu()) state.hasPopup = true;
    if (!action_->isSeparator()) state.focusable = true;
    return state;
  }
  void* interface_cast(QAccessible::InterfaceType type) override {
    // The cast selects the action base within the object; `this` turned straight into void* would
    // point at the other base.
    return type == QAccessible::ActionInterface ? static_cast<QAccessibleActionInterface*>(this) : nullptr;
  }

  // QAccessibleActionInterface: a press runs the item, or opens its submenu.
  QStringList actionNames() const override {
    // Separators and disabled items offer no action. doAction() tests the enabled state again,
    // since it may have changed since the names were read.
    if (!action_ || action_->isSeparator() || !action_->isEnabled()) return {};
    return {action_->menu() ? showMenuAction() : pressAction()};
  }
  void doAction(const QString& name) override {
    if (!menu_ || !action_ || !action_->isEnabled()) return;
    if (name == pressAction() && !action_->menu()) {
      action_->trigger();
      menu_->close();
    } else if (name == showMenuAction() && action_->menu()) {
      // An item with a submenu is not triggered: it is made the menu's active item instead.
      menu_->setActiveAction(action_);
    }
  }
  QStringList keyBindingsForAction(const QString&) const override {
    return action_ && !action_->shortcut().isEmpty() ? QStringList{action_->shortcut().toString()} : QStringList();
  }

 private:
  QPointer<QMenu> menu_;
  QPointer<QAction> action_;
};

QAccessibleInterface* SpokenMenuItemFactory(const QString& className, QObject* object) {
  // Qt tries the object's class names from the most derived upwards, so a subclass of QAction also
  // arrives here under this name, and the match is what makes the static_cast below valid. Actions
  // without a spoken name are left to other factories.
  if (className != QLatin1String("QAction") || !object || !object->property(kSpokenName).isValid()) return nullptr;
  auto* action = static_cast<QAction*>(object);
  QMenu* menu = MenuOf(action);
  // An action that sits in no menu gets no interface from here, so SpokenMenuItem always starts
  // with a menu.
  return menu ? new SpokenMenuItem(menu, action) : nullptr;
}

}  // namespace

void SetSpokenName(QAction* action, const QString& name) {
  // The static's initializer runs once, so repeated calls add no second factory.
  static const bool installed = (QAccessible::installFactory(SpokenMenuItemFactory), true);
  (void)installed;
  action->setProperty(kSpokenName, name);
}

}  // namespace vaxtorin
