// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Vaxtorin Team
// Helpers for window tests: answer the next modal box, read a widget's pixels.
#pragma once

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QDialog>
#include <QDialogButtonBox>
#include <QMessageBox>
#include <QPointer>
#include <QTimer>
#include <QWidget>
#include <QWindow>
#include <QtTest>
#include <functional>
#include <memory>
#include <vector>

#include "ceiling.h"

namespace vaxtorin::testing {

// Closes every open modal widget, the newest first, so that the code that opened each returns.
inline void CloseOpenModals() {
  for (int boxes = 0; boxes < 10; ++boxes) {
    QWidget* open = QApplication::activeModalWidget();
    if (open == nullptr || !open->isVisible()) break;
    if (auto* dialog = qobject_cast<QDialog*>(open)) {
      dialog->reject();
    } else {
      open->close();
    }
  }
}

// Runs `act` once `ready` holds, looking again every 10 ms without blocking (so from inside a
// modal widget's own loop too). At the ceiling the test fails, saying `what` never came, and the
// open modal widgets close.
inline void WhenReady(std::function<bool()> ready, std::function<void()> act, const char* what) {
  QTimer::singleShot(10, [ready = std::move(ready), act = std::move(act), what]() mutable {
    if (ready()) {
      act();
    } else if (CeilingMs() > 0) {
      WhenReady(std::move(ready), std::move(act), what);
    } else {
      QTest::qFail(what, __FILE__, __LINE__);
      CloseOpenModals();
    }
  });
}

// Waits (without blocking) for the next modal widget, hands it to `act`, and records that it came.
// Given several acts, answers that many modal widgets one after another; a modal widget that opens
// inside an act (a box that the act's answer leads to) is answered by the next act.
class ModalAnswer {
 public:
  explicit ModalAnswer(std::function<void(QWidget*)> act) : ModalAnswer(std::vector{std::move(act)}) {}
  explicit ModalAnswer(std::vector<std::function<void(QWidget*)>> acts) : state_(std::make_shared<State>()) {
    state_->acts = std::move(acts);
    Poll(state_);
  }
  int answered() const { return state_->answered; }
  ~ModalAnswer() {
    state_->done = true;
    state_->released = true;
  }
  ModalAnswer(const ModalAnswer&) = delete;
  ModalAnswer& operator=(const ModalAnswer&) = delete;
  ModalAnswer(ModalAnswer&& other) noexcept : state_(std::move(other.state_)) { other.state_ = std::make_shared<State>(); }
  bool seen() const { return state_->seen != nullptr; }
  QWidget* widget() const { return state_->seen; }
  QString title() const { return state_->title; }
  QString text() const { return state_->text; }
  QMessageBox::Icon icon() const { return state_->icon; }
  Qt::WindowModality modality() const { return state_->modality; }
  int buttons() const { return state_->buttons; }

 private:
  struct State {
    std::vector<std::function<void(QWidget*)>> acts;
    int answered = 0;
    QWidget* seen = nullptr;
    QString title;
    QString text;
    QMessageBox::Icon icon = QMessageBox::NoIcon;
    Qt::WindowModality modality = Qt::NonModal;
    int buttons = 0;
    bool done = false;  // answered, or no longer wanted
    bool released = false;  // no longer wanted
    QPointer<QWidget> last;  // the widget the last act was given
  };
  // The ceiling reached with no box to answer while one is still open (an act that did not close its
  // box, a box no act was written for, a box the last act left open): the test fails now, saying what
  // the box shows, and every open box goes, so that the code that opened it returns instead of waiting
  // for ctest's timeout.
  static void GiveUp(const std::shared_ptr<State>& state, QWidget* modal) {
    state->done = true;
    const auto* box = qobject_cast<QMessageBox*>(modal);
    const QString what = QStringLiteral("ModalAnswer: after %1 of %2 answers, \"%3\" is still open%4")
                             .arg(state->answered)
                             .arg(state->acts.size())
                             .arg(modal->windowTitle(), box ? QStringLiteral(": ") + box->text() : QString());
    QTest::qFail(qPrintable(what), __FILE__, __LINE__);
    CloseOpenModals();
  }

  // Whether the act can run on `modal`: once it is the active window, as a player meets it (a busy
  // machine activates it later). The offscreen platform asks for a window's activation as it shows
  // it, ahead of its exposure, and Qt takes the two in that order: a box that is exposed and still not
  // active will not become active (the window that opened it keeps the focus, as some message
  // boxes, file dialogs and input boxes find it here), and is answered as it stands.
  static bool Ready(QWidget* modal) {
    if (QApplication::activeWindow() == modal->window()) return true;
    const QWindow* window = modal->window()->windowHandle();
    return window != nullptr && window->isExposed();
  }

  static void Poll(std::shared_ptr<State> state) {
    QTimer::singleShot(10, [state] {
      if (state->done) return;
      QWidget* modal = QApplication::activeModalWidget();
      // None yet, still the one the last act has, or not yet active: look again, up to the ceiling.
      if (modal == nullptr || !modal->isVisible() || modal == state->last || !Ready(modal)) {
        if (CeilingMs() > 0) {
          Poll(state);
        } else if (modal != nullptr && modal->isVisible()) {
          GiveUp(state, modal);
        }
        return;
      }
      state->last = modal;
      state->seen = modal;
      state->title = modal->windowTitle();
      state->modality = modal->windowModality();
      if (auto* box = qobject_cast<QMessageBox*>(modal)) {
        state->text = box->text();
        state->icon = box->icon();
        state->buttons = static_cast<int>(box->standardButtons());
      }
      const auto act = state->acts[static_cast<std::size_t>(state->answered++)];
      // The next look is due before the act runs, so that a box it opens is seen.
      if (state->answered == static_cast<int>(state->acts.size())) {
        state->done = true;
      } else {
        Poll(state);
      }
      const QPointer<QWidget> given = modal;
      act(modal);
      // A failed check returns from the act early: the box goes too, so that the test fails now
      // instead of waiting on a box that nobody answers.
      if (QTest::currentTestFailed() && given && given->isVisible()) {
        if (auto* dialog = qobject_cast<QDialog*>(given.data())) {
          dialog->reject();
        } else {
          given->close();
        }
      } else if (state->done && given && given->isVisible()) {
        // The last act left its box open (a check may still run in it): watched until it goes.
        Watch(state, given);
      }
    });
  }
  // A box the last act left open that is still open at the ceiling has been forgotten.
  static void Watch(const std::shared_ptr<State>& state, QPointer<QWidget> given) {
    QTimer::singleShot(100, [state, given] {
      if (state->released || !given || !given->isVisible()) return;
      if (CeilingMs() > 0) {
        Watch(state, given);
      } else {
        GiveUp(state, given);
      }
    });
  }
  std::shared_ptr<State> state_;
};

// Clicks a standard button of the next message box.
inline ModalAnswer AnswerNextBox(QMessageBox::StandardButton button) {
  return ModalAnswer([button](QWidget* modal) {
    if (auto* box = qobject_cast<QMessageBox*>(modal)) {
      box->button(button)->click();
    } else {
      modal->close();
    }
  });
}

inline QColor CentrePixel(QWidget* widget) {
  const QImage image = widget->grab().toImage();
  return image.pixelColor(image.width() / 2, image.height() / 2);
}

// A modal window the program makes when it is first used: opened once by `item` and closed at once,
// it is then one of the application's top-level windows.
inline QWidget* MadeByOpeningOnce(QAction* item) {
  ModalAnswer close([](QWidget* modal) { static_cast<QDialog*>(modal)->reject(); });
  item->trigger();
  return close.widget();
}

}  // namespace vaxtorin::testing
