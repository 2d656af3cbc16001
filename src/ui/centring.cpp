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

// The frame is the native window's as the window manager last told it: the widget's own copy of it
// is brought up to date only by the move or resize that follows, and until then can still say "no
// frame" while the window is already framed.
void CentreByFrame(QWidget* window) {
  const QScreen* screen = QGuiApplication::primaryScreen();
  if (!screen) return;
  const QWindow* native = window->windowHandle();
  const QMargins frame = native ? native->frameMargins() : QMargins();
  const QRect client = native ? native->geometry() : window->geometry();
  QRect wanted = client.marginsAdded(frame);
  wanted.moveCenter(screen->availableGeometry().center());
  const QPoint clientAt = wanted.topLeft() + QPoint(frame.left(), frame.top());
  if (clientAt != client.topLeft()) window->setGeometry(QRect(clientAt, client.size()));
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
