// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Vaxtorin Team
// A window's controls, declared once in a table: each with the object name the program knows it by
// and its caption. One function makes each control from its row; using it (a click, a menu item, a
// key) raises the window's one signal ControlUsed with the control's name, and Program's table for
// the window says what that name does (base/control_handlers.h).
#pragma once

#include <QAction>
#include <QKeySequence>
#include <QMenu>
#include <QPushButton>
#include <QRect>
#include <cstddef>
#include <vector>

#include "ui/menu_item_states.h"
#include "ui/spoken.h"

namespace vaxtorin {

struct ButtonRow {
  const char* name;
  const char* caption;
  QRect geometry;
};

// A key that works wherever the focus is in the window.
struct ShortcutRow {
  const char* name;
  QKeySequence::StandardKey key;
};

enum class MenuRowKind {
  Item,
  CheckItem,   // shows a check mark, which the window sets (a click does not flip it by itself)
  Separator,
  Submenu,     // the rows up to the next EndSubmenu are its items
  EndSubmenu,
};

struct MenuRow {
  MenuRowKind kind;
  const char* name = "";
  const char* caption = "";
  // Whether a player can use the row.
  constexpr bool IsControl() const { return kind == MenuRowKind::Item || kind == MenuRowKind::CheckItem; }
};

// The names of the controls that rows make, for the window's list of its controls.
template <typename Row, std::size_t N>
void AddControlNames(std::vector<const char*>& names, const Row (&rows)[N]) {
  for (const Row& row : rows) {
    if constexpr (requires { row.IsControl(); }) {
      if (!row.IsControl()) continue;
    }
    names.push_back(row.name);
  }
}

template <typename Window>
QPushButton* AddButton(QWidget* parent, const ButtonRow& row, Window* window) {
  auto* button = new QPushButton(QString::fromUtf8(row.caption), parent);
  button->setObjectName(QString::fromUtf8(row.name));
  button->setAccessibleName(Spoken(row.caption));
  button->setGeometry(row.geometry);
  button->setAutoDefault(false);
  QObject::connect(button, &QPushButton::clicked, window, [window, name = row.name] { window->ControlUsed(name); });
  return button;
}

template <typename Window>
QAction* AddShortcut(Window* window, const ShortcutRow& row) {
  auto* action = new QAction(window);
  action->setObjectName(QString::fromUtf8(row.name));
  action->setShortcut(row.key);
  action->setShortcutContext(Qt::WindowShortcut);
  window->addAction(action);
  QObject::connect(action, &QAction::triggered, window, [window, name = row.name] { window->ControlUsed(name); });
  return action;
}

// Adds the rows' items to `menu`, with their submenus.
template <typename Window, std::size_t N>
void AddMenuItems(QMenu* menu, const MenuRow (&rows)[N], Window* window) {
  QMenu* current = menu;
  for (const MenuRow& row : rows) {
    if (row.kind == MenuRowKind::EndSubmenu) {
      current = menu;
      continue;
    }
    if (row.kind == MenuRowKind::Submenu) {
      current = menu->addMenu(QString::fromUtf8(row.caption));
      current->setObjectName(QString::fromUtf8(row.name));
      current->setAccessibleName(Spoken(row.caption));
      SetSpokenName(current->menuAction(), Spoken(row.caption));
      continue;
    }
    QAction* action = row.kind == MenuRowKind::Separator ? current->addSeparator() : current->addAction(QString::fromUtf8(row.caption));
    action->setObjectName(QString::fromUtf8(row.name));
    SetSpokenName(action, row.kind == MenuRowKind::Separator ? QString() : Spoken(row.caption));
    if (!row.IsControl()) continue;
    action->setCheckable(row.kind == MenuRowKind::CheckItem);
    QObject::connect(action, &QAction::triggered, window, [action, window, name = row.name] {
      // A checkable item flips its own mark before it reports the click: the mark goes back, and
      // the window sets it from the options it shows.
      if (action->isCheckable()) action->setChecked(!action->isChecked());
      window->ControlUsed(name);
    });
  }
}

}  // namespace vaxtorin
