// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Vaxtorin Team
// Centring a window on the desktop by its frame.
#include "ui/centring.h"

#include <QEvent>
#include <QGuiApplication>
#include <QScreen>
#include <QTimer>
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

// Centres its window at its first exposure, and again whenever the frame it knows changes in the
// second after, while it stays shown: a busy desktop may tell the frame's size only after the window
// is exposed. A move of the player's own changes no frame, and is left alone.
class CentreWhileFramed : public QObject {
 public:
  explicit CentreWhileFramed(QWidget* window) : QObject(window), window_(window) {}

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    const QEvent::Type type = event->type();
    if (type == QEvent::Hide) {  // this showing is over
      watched->removeEventFilter(this);
      deleteLater();
    } else if ((type == QEvent::Expose || type == QEvent::Move || type == QEvent::Resize) && window_->windowHandle() &&
        window_->windowHandle()->isExposed()) {
      const QMargins frame = window_->windowHandle()->frameMargins();
      if (!centred_ || frame != centredWith_) {
        if (!centred_) {
          QTimer::singleShot(1000, this, [this, watched] {
            watched->removeEventFilter(this);
            deleteLater();
          });
        }
        centred_ = true;
        centredWith_ = frame;
        CentreByFrame(window_);
      }
    }
    return QObject::eventFilter(watched, event);
  }

 private:
  QWidget* window_;
  bool centred_ = false;
  QMargins centredWith_;
};

}  // namespace

void CentreByFrameWhenShown(QWidget* window) {
  CentreByFrame(window);
  window->winId();  // the native window, so that its exposure can be watched for
  window->windowHandle()->installEventFilter(new CentreWhileFramed(window));
}

}  // namespace vaxtorin
