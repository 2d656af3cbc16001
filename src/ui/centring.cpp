// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Vaxtorin Team
// Centring a window on the desktop by its frame.
#include "ui/centring.h"

#include <QEvent>
#include <QGuiApplication>
#include <QScreen>
#include <QWidget>
#include <QWindow>

namespace vaxtorin {
namespace {

void CentreByFrame(QWidget* window) {
  const QScreen* screen = QGuiApplication::primaryScreen();
  if (!screen) return;
  const QRect current = window->frameGeometry();
  QRect wanted = current;
  wanted.moveCenter(screen->availableGeometry().center());
  if (wanted.topLeft() != current.topLeft()) window->move(wanted.topLeft());
}

// Centres its window once, at the first exposure after it is installed.
class CentreAtExposure : public QObject {
 public:
  explicit CentreAtExposure(QWidget* window) : QObject(window), window_(window) {}

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (event->type() == QEvent::Expose && window_->windowHandle() && window_->windowHandle()->isExposed()) {
      watched->removeEventFilter(this);
      CentreByFrame(window_);
      deleteLater();
    }
    return QObject::eventFilter(watched, event);
  }

 private:
  QWidget* window_;
};

}  // namespace

void CentreByFrameWhenShown(QWidget* window) {
  CentreByFrame(window);
  window->winId();  // the native window, so that its exposure can be watched for
  window->windowHandle()->installEventFilter(new CentreAtExposure(window));
}

}  // namespace vaxtorin
