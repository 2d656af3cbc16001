// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Vaxtorin Team
// A window's controls, declared once in a table: each with the object name the program knows it by,
// its caption, and the signal of the window that its click emits (named for the design's handler).
// One function makes each control from its row and connects it; what the signal does is Program's to
// say, which connects it to a handler.
#pragma once

#include <QAction>
#include <QKeySequence>
#include <QMenu>
#include <QPushButton>
#include <QRect>
#include <QtGlobal>
#include <cstddef>

namespace vaxtorin {

template <typename Window>
using Signal = void (Window::*)();

template <typename Window>
struct ButtonRow {
  const char* name;
  const char* caption;
  QRect geometry;
  Signal<Window> click;
};

// A key that emits a signal wherever the focus is in the window.
template <typename Window>
struct ShortcutRow {
  const char* name;
  QKeySequence::StandardKey key;
  Signal<Window> run;
};

enum class MenuRowKind {
  Item,
  CheckItem,   // shows a check mark, which the window sets (a click does not flip it by itself)
  Separator,
  Submenu,     // the rows up to the next EndSubmenu are its items
  EndSubmenu,
};

template <typename Window>
struct MenuRow {
  MenuRowKind kind;
  const char* name = "";
  const char* caption = "";
  Signal<Window> click = nullptr;
};

// A row that a player can click without a signal stops the program as its window is made, so that
// every window test fails on it.
inline void RequireSignal(bool present, const char* name) {
  if (!present) qFatal("the control %s emits nothing", name);
}

template <typename Window>
QPushButton* AddButton(QWidget* parent, const ButtonRow<Window>& row, Window* window) {
  RequireSignal(row.click != nullptr, row.name);
  auto* button = new QPushButton(QString::fromUtf8(row.caption), parent);
  button->setObjectName(QString::fromUtf8(row.name));
  button->setGeometry(row.geometry);
  button->setAutoDefault(false);
  QObject::connect(button, &QPushButton::clicked, window, [window, signal = row.click] { (window->*signal)(); });
  return button;
}

template <typename Window>
QAction* AddShortcut(Window* window, const ShortcutRow<Window>& row) {
  RequireSignal(row.run != nullptr, row.name);
  auto* action = new QAction(window);
  action->setObjectName(QString::fromUtf8(row.name));
  action->setShortcut(row.key);
  action->setShortcutContext(Qt::WindowShortcut);
  window->addAction(action);
  QObject::connect(action, &QAction::triggered, window, [window, signal = row.run] { (window->*signal)(); });
  return action;
}

// Adds the rows' items to `menu`, with their submenus.
template <typename Window, std::size_t N>
void AddMenuItems(QMenu* menu, const MenuRow<Window> (&rows)[N], Window* window) {
  QMenu* current = menu;
  for (const MenuRow<Window>& row : rows) {
    if (row.kind == MenuRowKind::EndSubmenu) {
      current = menu;
      continue;
    }
    if (row.kind == MenuRowKind::Submenu) {
      current = menu->addMenu(QString::fromUtf8(row.caption));
      current->setObjectName(QString::fromUtf8(row.name));
      continue;
    }
    QAction* action = row.kind == MenuRowKind::Separator ? current->addSeparator() : current->addAction(QString::fromUtf8(row.caption));
    action->setObjectName(QString::fromUtf8(row.name));
    if (row.kind == MenuRowKind::Separator) continue;
    RequireSignal(row.click != nullptr, row.name);
    action->setCheckable(row.kind == MenuRowKind::CheckItem);
    QObject::connect(action, &QAction::triggered, window, [action, window, signal = row.click] {
      // A checkable item flips its own mark before it reports the click: the mark goes back, and
      // the window sets it from the options it shows.
      if (action->isCheckable()) action->setChecked(!action->isChecked());
      (window->*signal)();
    });
  }
}

}  // namespace vaxtorin
