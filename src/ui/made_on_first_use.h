// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Vaxtorin Team
// A window made the first time the program uses it, then kept to the end: start-up builds only the
// window the player sees, not the dialogs they may never open.
#pragma once

#include <functional>
#include <memory>
#include <utility>

namespace vaxtorin {

template <typename Window>
class MadeOnFirstUse {
 public:
  // wire: what the program connects to the new window, run once as soon as it is made.
  explicit MadeOnFirstUse(std::function<void(Window&)> wire) : wire_(std::move(wire)) {}

  // The window, made and wired on the first call.
  Window& operator*() {
    if (!window_) {
      window_ = std::make_unique<Window>();
      wire_(*window_);
    }
    return *window_;
  }
  Window* operator->() { return &**this; }
  // The window once it has been made; nullptr before.
  Window* made() const { return window_.get(); }

 private:
  std::function<void(Window&)> wire_;
  std::unique_ptr<Window> window_;
};

}  // namespace vaxtorin
