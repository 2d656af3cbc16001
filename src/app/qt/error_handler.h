// The application's error handler: every handler a window event starts runs through Guarded().
#pragma once

#include <exception>
#include <string>
#include <utility>

namespace vaxtorin {

// Shows an error's text in a message box; the program goes on.
void ShowError(const std::string& message);

// Runs one event handler; an error it raises is shown and the event ends there.
template <typename Handler>
void Guarded(Handler&& handler) noexcept {
  try {
    std::forward<Handler>(handler)();
  } catch (const std::exception& error) {
    ShowError(error.what());
  } catch (...) {
    ShowError("予期しないエラーが発生しました");
  }
}

}  // namespace vaxtorin
