// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Vaxtorin Team
// A box answered from the keyboard closes as the key comes up.
#include "ui/answer_on_key_up.h"

#include <QCoreApplication>
#include <QEvent>
#include <QKeyEvent>
#include <QPointer>
#include <QWidget>
#include <memory>

namespace vaxtorin {
namespace {

bool Answers(const QKeyEvent& key) {
  if ((key.modifiers() & ~Qt::KeypadModifier) != Qt::NoModifier) return false;
  return key.key() == Qt::Key_Return || key.key() == Qt::Key_Enter || key.key() == Qt::Key_Escape;
}

// Holds back a press of an answering key until its release, then gives the control that had it the
// press: what the key does (the button clicked, the box closed) happens as it comes up.
class KeyUpAnswer : public QObject {
 public:
  explicit KeyUpAnswer(QWidget* box) : QObject(box) {}

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (replaying_) return false;
    if (event->type() == QEvent::Hide && watched == parent()) {
      held_ = nullptr;
      return false;
    }
    if (event->type() != QEvent::KeyPress && event->type() != QEvent::KeyRelease) return false;
    const auto& key = *static_cast<QKeyEvent*>(event);
    if (!Answers(key)) return false;
    // A held key repeats as pairs of release and press, which change nothing.
    if (key.isAutoRepeat()) return true;
    if (event->type() == QEvent::KeyPress) {
      held_.reset(key.clone());
      heldBy_ = watched;
      return true;
    }
    // The release of a key the box never saw pressed (the key that opened it) does nothing.
    if (!held_ || held_->key() != key.key()) return false;
    const std::unique_ptr<QKeyEvent> press = std::move(held_);
    if (heldBy_) {
      replaying_ = true;
      QCoreApplication::sendEvent(heldBy_, press.get());
      replaying_ = false;
    }
    return false;
  }

 private:
  std::unique_ptr<QKeyEvent> held_;
  QPointer<QObject> heldBy_;
  bool replaying_ = false;
};

}  // namespace

void AnswerAsTheKeyComesUp(QWidget* box) {
  auto* answer = new KeyUpAnswer(box);
  box->installEventFilter(answer);
  for (QWidget* control : box->findChildren<QWidget*>()) control->installEventFilter(answer);
}

}  // namespace vaxtorin
