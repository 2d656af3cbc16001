// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Vaxtorin Team
// The start panel's level list.
#include "app/qt/level_list.h"

#include <QAbstractItemView>
#include <QAccessible>
#include <QAccessibleWidget>
#include <QStyledItemDelegate>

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

// The level list as screen readers see it: a combo box whose value (its text) is the chosen level.
// Screen readers find a drop-down's chosen item through a selection that Qt does not offer here, so
// a change of level is said as a description of the list for the moment it is told.
class LevelListAccessible : public QAccessibleWidget, public QAccessibleTextInterface {
 public:
  explicit LevelListAccessible(LevelList* list) : QAccessibleWidget(list, QAccessible::ComboBox) {
    addControllingSignal(QStringLiteral("currentIndexChanged(int)"));
  }
  LevelList* list() const { return static_cast<LevelList*>(widget()); }

  void* interface_cast(QAccessible::InterfaceType type) override {
    if (type == QAccessible::TextInterface) return static_cast<QAccessibleTextInterface*>(this);
    return QAccessibleWidget::interface_cast(type);
  }
  QString text(QAccessible::Text kind) const override {
    if (kind == QAccessible::Name || kind == QAccessible::Value) return list()->currentText();
    if (kind == QAccessible::Description) return list()->property(kAnnouncement).toString();
    return QAccessibleWidget::text(kind);
  }
  QAccessible::State state() const override {
    QAccessible::State state = QAccessibleWidget::state();
    state.expandable = true;
    state.expanded = list()->view() && list()->view()->isVisible();
    state.collapsed = !state.expanded;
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

  static constexpr const char* kAnnouncement = "vaxtorinAnnouncement";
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
  // The bridge reads the description when it is told, so it is the level only for this event.
  setProperty(LevelListAccessible::kAnnouncement, currentText());
  QAccessibleEvent event(this, QAccessible::DescriptionChanged);
  QAccessible::updateAccessibility(&event);
  setProperty(LevelListAccessible::kAnnouncement, QString());
}

}  // namespace vaxtorin
