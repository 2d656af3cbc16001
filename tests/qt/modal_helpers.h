// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Vaxtorin Team
// Helpers for window tests: answer the next modal box, read a widget's pixels.
#pragma once

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QDialog>
#include <QDialogButtonBox>
#include <QElapsedTimer>
#include <QMessageBox>
#include <QPointer>
#include <QTimer>
#include <QWidget>
#include <QtTest>
#include <functional>
#include <memory>
#include <vector>

namespace vaxtorin::testing {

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
  ~ModalAnswer() { state_->done = true; }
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
    QPointer<QWidget> last;  // the widget the last act was given
    QElapsedTimer clock;
    QPointer<QWidget> pending;  // a modal widget seen, not active yet
    QElapsedTimer pendingFor;
  };
  static void Poll(std::shared_ptr<State> state) {
    if (!state->clock.isValid()) state->clock.start();
    QTimer::singleShot(10, [state] {
      if (state->done) return;
      QWidget* modal = QApplication::activeModalWidget();
      // None yet, or still the one the last act has: look again.
      if (modal == nullptr || !modal->isVisible() || modal == state->last) {
        if (state->clock.elapsed() < 10000) Poll(state);
        return;
      }
      // The act runs once the widget is the active window, as a player meets it (a busy machine
      // activates it a little later), or after two seconds without.
      if (QApplication::activeWindow() != modal->window()) {
        if (state->pending != modal) {
          state->pending = modal;
          state->pendingFor.start();
        }
        if (state->pendingFor.elapsed() < 2000) {
          Poll(state);
          return;
        }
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
        state->clock.restart();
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
