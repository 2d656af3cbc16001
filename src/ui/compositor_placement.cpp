// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Vaxtorin Team
// Windows where the compositor alone places them.
#include "ui/compositor_placement.h"

#include <QApplication>
#include <QEvent>
#include <QMenu>
#include <QPointer>
#include <QWidget>
#include <QWindow>

#include <algorithm>

namespace vaxtorin {
namespace {

// Gives each dialog that is about to show (its native window made, not yet mapped) the main window
// as its parent, unless it has a parent window already.
class DialogsOwnedBy : public QObject {
 public:
  explicit DialogsOwnedBy(QWidget* mainWindow) : QObject(mainWindow), mainWindow_(mainWindow) {}

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (event->type() == QEvent::Show && watched->isWidgetType()) {
      auto* window = static_cast<QWidget*>(watched);
      QWindow* native = window->windowHandle();
      if (window->isWindow() && window != mainWindow_ && window->windowType() == Qt::Dialog && native &&
          !native->transientParent() && mainWindow_->windowHandle()) {
        native->setTransientParent(mainWindow_->windowHandle());
      }
    }
    return QObject::eventFilter(watched, event);
  }

 private:
  QWidget* mainWindow_;
};

// Moves its menu within the window's frame as the menu shows, before its native window is mapped.
class MenuWithin : public QObject {
 public:
  MenuWithin(QMenu* menu, QWidget* window) : QObject(menu), window_(window) {}

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (event->type() == QEvent::Show && window_) {
      auto* menu = static_cast<QMenu*>(watched);
      // The frame as the native window knows it: the menu's place is reckoned from the native
      // window's, which may differ from the widget's own where the window cannot be moved.
      const QWindow* native = window_->windowHandle();
      const QPoint within = PlaceWithin(menu->geometry(), native ? native->frameGeometry() : window_->frameGeometry());
      if (within != menu->pos()) menu->move(within);
    }
    return QObject::eventFilter(watched, event);
  }

 private:
  QPointer<QWidget> window_;
};

}  // namespace

bool CompositorPlacesWindows() { return QGuiApplication::platformName().startsWith(QLatin1String("wayland")); }

void GiveDialogsTheMainWindowAsParent(QWidget* mainWindow) {
  QCoreApplication::instance()->installEventFilter(new DialogsOwnedBy(mainWindow));
}

QPoint PlaceWithin(const QRect& popup, const QRect& frame) {
  const int x = std::max(frame.left(), std::min(popup.left(), frame.right() + 1 - popup.width()));
  const int y = std::max(frame.top(), std::min(popup.top(), frame.bottom() + 1 - popup.height()));
  return {x, y};
}

void KeepMenuWithin(QMenu* menu, QWidget* window) {
  QList<QMenu*> menus = menu->findChildren<QMenu*>();
  menus.prepend(menu);
  for (QMenu* each : menus) each->installEventFilter(new MenuWithin(each, window));
}

}  // namespace vaxtorin
