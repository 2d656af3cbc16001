// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Vaxtorin Team
// The start panel's level list.
#include "app/qt/level_list.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QPointer>
#include <QStyledItemDelegate>
#include <vector>

namespace vaxtorin {
namespace {

// The level list's items are this high, as laid out.
constexpr int kListItemHeight = 12;

class ListItemDelegate : public QStyledItemDelegate {
 public:
  ListItemDelegate(int height, QObject* parent) : QStyledItemDelegate(parent), height_(height) {}
  QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override {
    return {QStyledItemDelegate::sizeHint(option, index).width(), height_};
  }

 private:
  int height_;
};

// One level of the list, for screen readers: a list item that has the focus while it is the chosen
// level of the focused list. Its object is a placeholder of its own, so that Qt's record of which
// interface stands for which object keeps the list's own.
class LevelItemAccessible : public QAccessibleInterface {
 public:
  LevelItemAccessible(LevelList* list, int index) : list_(list), index_(index), placeholder_(list) {}

  bool isValid() const override { return list_ && index_ < list_->count(); }
  QObject* object() const override { return const_cast<QObject*>(&placeholder_); }
  QWindow* window() const override { return list_ ? list_->window()->windowHandle() : nullptr; }
  QAccessibleInterface* childAt(int, int) const override { return nullptr; }
  QAccessibleInterface* parent() const override { return QAccessible::queryAccessibleInterface(list_); }
  QAccessibleInterface* child(int) const override { return nullptr; }
  int childCount() const override { return 0; }
  int indexOfChild(const QAccessibleInterface*) const override { return -1; }
  QString text(QAccessible::Text kind) const override {
    return kind == QAccessible::Name && isValid() ? list_->itemText(index_) : QString();
  }
  void setText(QAccessible::Text, const QString&) override {}
  QRect rect() const override { return list_ ? QRect(list_->mapToGlobal(QPoint(0, 0)), list_->size()) : QRect(); }
  QAccessible::Role role() const override { return QAccessible::ListItem; }
  QAccessible::State state() const override {
    QAccessible::State state;
    if (!isValid()) return state;
    const bool chosen = list_->currentIndex() == index_;
    state.selectable = true;
    state.selected = chosen;
    state.focusable = true;
    state.focused = chosen && list_->hasFocus();
    state.invisible = !list_->isVisible();
    return state;
  }

 private:
  QPointer<LevelList> list_;
  int index_;
  QObject placeholder_;
};

// The level list as screen readers see it: a combo box whose value (its text) is the chosen level,
// with a list item for each level. Screen readers find a drop-down's chosen item through a selection
// that Qt does not offer here, so a change of level moves the focus they follow to its item, as the
// desktop's own drop-down lists do.
class LevelListAccessible : public QAccessibleWidget, public QAccessibleTextInterface {
 public:
  explicit LevelListAccessible(LevelList* list) : QAccessibleWidget(list, QAccessible::ComboBox) {}
  ~LevelListAccessible() override {
    for (QAccessible::Id id : items_) QAccessible::deleteAccessibleInterface(id);
  }
  LevelList* list() const { return static_cast<LevelList*>(widget()); }

  void* interface_cast(QAccessible::InterfaceType type) override {
    if (type == QAccessible::TextInterface) return static_cast<QAccessibleTextInterface*>(this);
    return QAccessibleWidget::interface_cast(type);
  }
  int childCount() const override { return list()->count(); }
  QAccessibleInterface* child(int index) const override {
    if (index < 0 || index >= list()->count()) return nullptr;
    while (static_cast<int>(items_.size()) <= index) {
      items_.push_back(QAccessible::registerAccessibleInterface(new LevelItemAccessible(list(), static_cast<int>(items_.size()))));
    }
    return QAccessible::accessibleInterface(items_[static_cast<std::size_t>(index)]);
  }
  int indexOfChild(const QAccessibleInterface* child) const override {
    for (std::size_t index = 0; index < items_.size(); ++index) {
      if (QAccessible::accessibleInterface(items_[index]) == child) return static_cast<int>(index);
    }
    return -1;
  }
  QString text(QAccessible::Text kind) const override {
    if (kind == QAccessible::Name || kind == QAccessible::Value) return list()->currentText();
    return QAccessibleWidget::text(kind);
  }
  QAccessible::State state() const override {
    QAccessible::State state = QAccessibleWidget::state();
    state.expandable = true;
    state.collapsed = true;
    return state;
  }
  QStringList actionNames() const override { return {showMenuAction()}; }
  void doAction(const QString& action) override {
    if (action == showMenuAction() || action == pressAction()) list()->showPopup();
  }

  // QAccessibleTextInterface, over the chosen level's text: read only.
  void selection(int, int* start, int* end) const override { *start = *end = 0; }
  int selectionCount() const override { return 0; }
  void addSelection(int, int) override {}
  void removeSelection(int) override {}
  void setSelection(int, int, int) override {}
  int cursorPosition() const override { return 0; }
  void setCursorPosition(int) override {}
  QString text(int start, int end) const override { return list()->currentText().mid(start, end - start); }
  int characterCount() const override { return static_cast<int>(list()->currentText().size()); }
  QRect characterRect(int) const override { return {}; }
  int offsetAtPoint(const QPoint&) const override { return -1; }
  void scrollToSubstring(int, int) override {}
  QString attributes(int, int* start, int* end) const override {
    *start = 0;
    *end = characterCount();
    return {};
  }

 private:
  mutable std::vector<QAccessible::Id> items_;
};

QAccessibleInterface* LevelListFactory(const QString& className, QObject* object) {
  if (className == QLatin1String("vaxtorin::LevelList") && object && object->isWidgetType()) {
    return new LevelListAccessible(static_cast<LevelList*>(object));
  }
  return nullptr;
}

}  // namespace

LevelList::LevelList(QWidget* parent) : QComboBox(parent) {
  connect(this, &QComboBox::currentIndexChanged, this, &LevelList::AnnounceLevel);
}

void LevelList::InstallAccessibility() {
  static const bool installed = (QAccessible::installFactory(LevelListFactory), true);
  (void)installed;
}

void LevelList::showPopup() {
  if (!itemsLaidOut_) setItemDelegate(new ListItemDelegate(kListItemHeight, this));
  itemsLaidOut_ = true;
  QComboBox::showPopup();
}

void LevelList::AnnounceLevel() {
  if (!QAccessible::isActive() || !hasFocus()) return;
  QAccessibleInterface* list = QAccessible::queryAccessibleInterface(this);
  QAccessibleInterface* item = list ? list->child(currentIndex()) : nullptr;
  if (!item) return;
  QAccessibleEvent event(item, QAccessible::Focus);
  QAccessible::updateAccessibility(&event);
}

}  // namespace vaxtorin
