// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Vaxtorin Team
// The application's error handler: every handler a window event starts runs through Guarded(), and
// GuardedConnect() connects a signal to a handler that way.
#pragma once

#include <QObject>
#include <exception>
#include <string>
#include <type_traits>
#include <utility>

namespace vaxtorin {

// Shows an error's text in a message box; the program goes on.
void ShowError(const std::string& message);

// Shows an error's text and lets nothing out, not even an error raised while showing it (then
// the text goes to standard error).
void ShowErrorSafely(const char* message) noexcept;

// Runs one event handler; an error it raises is shown and the event ends there.
template <typename Handler>
void Guarded(Handler&& handler) noexcept {
  try {
    std::forward<Handler>(handler)();
  } catch (const std::exception& error) {
    ShowErrorSafely(error.what());
  } catch (...) {
    ShowErrorSafely(QT_TRANSLATE_NOOP("Vaxtorin", "予期しないエラーが発生しました"));
  }
}

// Connects `signal` of `sender` to `handler`, run through Guarded() while `context` lives. The
// handler takes the signal's arguments (a reference stays one, for an answer), or none.
template <typename Sender, typename SignalType, typename Handler>
QMetaObject::Connection GuardedConnect(Sender* sender, SignalType signal, const QObject* context, Handler handler) {
  return QObject::connect(sender, signal, context, [handler = std::move(handler)](auto&&... arguments) {
    Guarded([&] {
      if constexpr (std::is_invocable_v<Handler&, decltype(arguments)...>) handler(std::forward<decltype(arguments)>(arguments)...);
      else handler();
    });
  });
}

}  // namespace vaxtorin
