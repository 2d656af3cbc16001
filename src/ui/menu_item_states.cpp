// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Vaxtorin Team
// Menu items as screen readers hear them.
#include "ui/menu_item_states.h"

#include <QAccessible>
#include <QAction>
#include <QMenu>
#include <QPointer>

namespace vaxtorin {
namespace {

// Gives screen readers an item that tells more than its menu draws. What callers choose is kept as
// dynamic properties on the QAction itself, and the interface object holds only a pointer to that
// action, reading the properties afresh at each question, so a later change needs no new object.
// The factory serves only items that carry the kTold mark, so TellMenuItemStates has to run on a
// menu before this interface speaks for its items. The menu an item belongs to is likewise looked
// up each time, not stored.
constexpr const char* kTold = "vaxtorinToldItem";
constexpr const char* kInForce = "vaxtorinInForce";
constexpr const char* kSubmenuWord = "vaxtorinSubmenuWord";
constexpr const char* kSpokenName = "vaxtorinSpokenName";

// The menu that shows `item` among its own.
QMenu* OwnerOf(QAction* item) {
  // An action can be added to several widgets, so the first menu that lists it is taken. The
  // result is null when no menu does, and callers have to allow for that.
  for (QObject* object : item->associatedObjects()) {
    auto* menu = qobject_cast<QMenu*>(object);
    if (menu && menu->actions().contains(item)) return menu;
  }
  return nullptr;
}

// An item of the menu, as Qt's own tells it, with its option's state and the word for a submenu.
class MenuItemAccessible : public QAccessibleInterface, public QAccessibleActionInterface {
 public:
  explicit MenuItemAccessible(QAction* item) : item_(item) {}

  // The QPointer turns null when the action is destroyed, so an interface that outlives its item
  // reports itself invalid. An item taken out of its menu becomes invalid too.
  bool isValid() const override { return item_ && owner(); }
  QObject* object() const override { return item_; }
  QWindow* window() const override { return nullptr; }
  QAccessibleInterface* childAt(int, int) const override { return nullptr; }
  QAccessibleInterface* focusChild() const override { return nullptr; }
  QAccessibleInterface* parent() const override { return QAccessible::queryAccessibleInterface(owner()); }
  QAccessibleInterface* child(int index) const override {
    return index == 0 && item_->menu() ? QAccessible::queryAccessibleInterface(item_->menu()) : nullptr;
  }
  int childCount() const override { return item_->menu() ? 1 : 0; }
  int indexOfChild(const QAccessibleInterface* child) const override {
    return child && item_->menu() && child->object() == item_->menu() ? 0 : -1;
  }
  QString text(QAccessible::Text kind) const override {
    if (kind != QAccessible::Name) return {};
    // isValid() tells a name that was never set from one set to empty: only the first falls back
    // to the caption.
    QString name = item_->property(kSpokenName).isValid() ? item_->property(kSpokenName).toString() : item_->text();
    // The ampersand marks the mnemonic and is not to be read out. With the word "submenu",
    // "&Board" becomes "Board" here and "Board submenu" below if the item opens one.
    name.remove(QLatin1Char('&'));
    const QString word = item_->property(kSubmenuWord).toString();
    return item_->menu() && !word.isEmpty() ? name + QLatin1Char(' ') + word : name;
  }
  void setText(QAccessible::Text, const QString&) override {}
  QRect rect() const override {
    QMenu* menu = owner();
    if (!menu) return {};
    // actionGeometry() is relative to the menu, while accessibility clients expect screen
    // coordinates.
    return menu->actionGeometry(item_).translated(menu->mapToGlobal(QPoint(0, 0)));
  }
  QAccessible::Role role() const override { return item_->isSeparator() ? QAccessible::Separator : QAccessible::MenuItem; }
  QAccessible::State state() const override {
    QAccessible::State state;
    QMenu* menu = owner();
    if (!menu || !menu->isVisible() || !item_->isVisible()) state.invisible = true;
    if (menu && menu->activeAction() == item_) state.focused = true;
    state.focusable = !item_->isSeparator();
    if (item_->isSeparator() || !item_->isEnabled()) state.disabled = true;
    state.checkable = item_->isCheckable();
    // An option in force counts as checked even when the action is not checkable, so `checked` can
    // be set while `checkable` is not.
    state.checked = item_->isChecked() || item_->property(kInForce).toBool();
    return state;
  }
  void* interface_cast(QAccessible::InterfaceType type) override {
    // With two base classes, the action interface lies at its own address within the object. The
    // cast adjusts the pointer before it becomes void*, after which nothing could.
    return type == QAccessible::ActionInterface ? static_cast<QAccessibleActionInterface*>(this) : nullptr;
  }
  QStringList actionNames() const override {
    if (item_->isSeparator()) return {};
    return {item_->menu() ? showMenuAction() : pressAction()};
  }
  void doAction(const QString& action) override {
    if (!item_->isEnabled()) return;
    if (action == pressAction()) item_->trigger();
    else if (action == showMenuAction() && owner()) owner()->setActiveAction(item_);
  }
  QStringList keyBindingsForAction(const QString&) const override { return {}; }

 private:
  QMenu* owner() const { return item_ ? OwnerOf(item_) : nullptr; }
  QPointer<QAction> item_;
};

QAccessibleInterface* MenuItemFactory(const QString& className, QObject* object) {
  auto* item = qobject_cast<QAction*>(object);
  // Qt asks with the name of each class the object descends from. Null leaves the item to other
  // factories, which is how unmarked actions keep their usual interface.
  if (className != QLatin1String("QAction") || !item || !item->property(kTold).toBool()) return nullptr;
  return new MenuItemAccessible(item);
}

void MarkItems(QMenu* menu, const QString& submenuWord) {
  for (QAction* item : menu->actions()) {
    item->setProperty(kTold, true);
    if (!item->menu()) continue;
    item->setProperty(kSubmenuWord, submenuWord);
    // Submenus are marked at every depth. Items added later carry no mark until TellMenuItemStates
    // runs again, which only writes the same properties once more.
    MarkItems(item->menu(), submenuWord);
  }
}

}  // namespace

void TellMenuItemStates(QMenu* menu, const QString& submenuWord) {
  // installFactory() returns nothing, so the comma expression supplies the value that lets a
  // static run it once, however many menus are told.
  static const bool installed = (QAccessible::installFactory(MenuItemFactory), true);
  (void)installed;
  MarkItems(menu, submenuWord);
}

void SetInForce(QAction* item, bool inForce) { item->setProperty(kInForce, inForce); }

void SetSpokenName(QAction* item, const QString& name) { item->setProperty(kSpokenName, name); }

}  // namespace vaxtorin
