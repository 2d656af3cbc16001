// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Vaxtorin Team
// A menu item with a check mark as screen readers see it.
#include "ui/checkable_menu_item.h"

#include <QAccessible>
#include <QAction>
#include <QMenu>
#include <QPointer>

namespace vaxtorin {
namespace {

// Describes a menu's checkable action to screen readers. After
// InstallCheckableMenuItemAccessibility has run, Qt offers objects to the factory, which makes an
// interface just for such actions. That interface stores no copy of name, place or check mark: it
// reads them from the menu and the action when asked, and passes a press back to the action.
class CheckableMenuItemAccessible : public QAccessibleInterface, public QAccessibleActionInterface {
 public:
  CheckableMenuItemAccessible(QMenu* menu, QAction* action) : menu_(menu), action_(action) {}

  bool isValid() const override { return menu_ && action_; }
  QObject* object() const override { return action_; }
  QWindow* window() const override { return menu_ ? menu_->windowHandle() : nullptr; }
  QAccessibleInterface* childAt(int, int) const override { return nullptr; }
  QAccessibleInterface* parent() const override { return QAccessible::queryAccessibleInterface(menu_); }
  QAccessibleInterface* child(int) const override { return nullptr; }
  int childCount() const override { return 0; }
  int indexOfChild(const QAccessibleInterface*) const override { return -1; }
  QString text(QAccessible::Text kind) const override {
    if (kind != QAccessible::Name || !action_) return QString();
    QString name = action_->text();
    // The ampersand marks the shortcut letter and is not spoken: "&Sound" becomes "Sound".
    return name.remove(QLatin1Char('&'));
  }
  void setText(QAccessible::Text, const QString&) override {}
  QRect rect() const override {
    if (!isValid()) return {};
    const QRect item = menu_->actionGeometry(action_);
    return {menu_->mapToGlobal(item.topLeft()), item.size()};
  }
  QAccessible::Role role() const override { return QAccessible::CheckBox; }
  QAccessible::State state() const override {
    QAccessible::State state;
    if (!isValid()) return state;
    state.checkable = true;
    state.checked = action_->isChecked();
    state.focusable = true;
    state.focused = menu_->activeAction() == action_;
    state.disabled = !action_->isEnabled();
    state.invisible = !menu_->isVisible() || !action_->isVisible();
    return state;
  }
  void* interface_cast(QAccessible::InterfaceType type) override {
    // The cast shifts the pointer to the second base class before void* drops its type; a plain
    // `this` would not point at the action interface.
    return type == QAccessible::ActionInterface ? static_cast<QAccessibleActionInterface*>(this) : nullptr;
  }

  QStringList actionNames() const override { return {pressAction()}; }
  void doAction(const QString& name) override {
    if (name != pressAction() || !isValid()) return;
    // As a click does: the menu closes, then the item runs.
    for (QWidget* open = menu_; qobject_cast<QMenu*>(open); open = open->parentWidget()) open->hide();
    action_->trigger();
  }
  QStringList keyBindingsForAction(const QString&) const override { return {}; }

 private:
  // These turn null when the menu or the action is deleted, so isValid() can say so to a screen
  // reader that still holds the interface.
  QPointer<QMenu> menu_;
  QPointer<QAction> action_;
};

QAccessibleInterface* CheckableMenuItemFactory(const QString& className, QObject* object) {
  auto* action = qobject_cast<QAction*>(object);
  auto* menu = action ? qobject_cast<QMenu*>(action->parent()) : nullptr;
  // Qt asks again for each class up an object's inheritance chain, so a subclass of QAction
  // matches once its base is reached. Null leaves the object to other factories and Qt's defaults.
  if (className != QLatin1String("QAction") || !menu || !action->isCheckable()) return nullptr;
  return new CheckableMenuItemAccessible(menu, action);
}

}  // namespace

void InstallCheckableMenuItemAccessibility() {
  static const bool installed = (QAccessible::installFactory(CheckableMenuItemFactory), true);
  (void)installed;
}

}  // namespace vaxtorin
