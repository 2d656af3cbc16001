// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Vaxtorin Team
// A window's controls, declared once in a table: each with the object name the program knows it by,
// its caption, and the handler its click runs (a method of the window's handlers). One function makes
// each control from its row and connects it. A window's handlers drive the window, so they are made
// after it: a connection reaches them through the window's pointer to them, which is set when Program
// hands them over, and a click before that does nothing.
#pragma once

#include <QAction>
#include <QKeySequence>
#include <QMenu>
#include <QPushButton>
#include <QRect>
#include <QtGlobal>
#include <cstddef>

#include "ui/guarded.h"

namespace vaxtorin {

template <typename Handlers>
using ClickHandler = void (Handlers::*)();

template <typename Handlers>
struct ButtonRow {
  const char* name;
  const char* caption;
  QRect geometry;
  ClickHandler<Handlers> click;
};

// A key that runs a handler wherever the focus is in the window.
template <typename Handlers>
struct ShortcutRow {
  const char* name;
  QKeySequence::StandardKey key;
  ClickHandler<Handlers> run;
};

enum class MenuRowKind {
  Item,
  CheckItem,   // shows a check mark, which its handler sets
  Separator,
  Submenu,     // the rows up to the next EndSubmenu are its items
  EndSubmenu,
};

template <typename Handlers>
struct MenuRow {
  MenuRowKind kind;
  const char* name = "";
  const char* caption = "";
  ClickHandler<Handlers> click = nullptr;
};

// A row that a player can click without a handler stops the program as its window is made, so that
// every window test fails on it.
inline void RequireHandler(bool present, const char* name) {
  if (!present) qFatal("the control %s has no handler", name);
}

// Runs one handler of `handlers`, once there are handlers.
template <typename Handlers>
auto Runs(Handlers* const& handlers, ClickHandler<Handlers> click) {
  return [&handlers, click] {
    if (handlers) (handlers->*click)();
  };
}

template <typename Handlers>
QPushButton* AddButton(QWidget* parent, const ButtonRow<Handlers>& row, Handlers* const& handlers) {
  RequireHandler(row.click != nullptr, row.name);
  auto* button = new QPushButton(QString::fromUtf8(row.caption), parent);
  button->setObjectName(QString::fromUtf8(row.name));
  button->setGeometry(row.geometry);
  button->setAutoDefault(false);
  GuardedConnect(button, &QPushButton::clicked, parent, Runs(handlers, row.click));
  return button;
}

template <typename Handlers>
QAction* AddShortcut(QWidget* window, const ShortcutRow<Handlers>& row, Handlers* const& handlers) {
  RequireHandler(row.run != nullptr, row.name);
  auto* action = new QAction(window);
  action->setObjectName(QString::fromUtf8(row.name));
  action->setShortcut(row.key);
  action->setShortcutContext(Qt::WindowShortcut);
  window->addAction(action);
  GuardedConnect(action, &QAction::triggered, window, Runs(handlers, row.run));
  return action;
}

// Adds the rows' items to `menu`, with their submenus.
template <typename Handlers, std::size_t N>
void AddMenuItems(QMenu* menu, const MenuRow<Handlers> (&rows)[N], Handlers* const& handlers) {
  QMenu* current = menu;
  for (const MenuRow<Handlers>& row : rows) {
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
    RequireHandler(row.click != nullptr, row.name);
    action->setCheckable(row.kind == MenuRowKind::CheckItem);
    GuardedConnect(action, &QAction::triggered, menu, [action, run = Runs(handlers, row.click)] {
      // A checkable item flips its own mark before it reports the click; its handler sets the mark.
      if (action->isCheckable()) action->setChecked(!action->isChecked());
      run();
    });
  }
}

}  // namespace vaxtorin
