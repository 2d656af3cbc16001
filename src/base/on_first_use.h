// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Vaxtorin Team
// A window made the first time a handler uses it, then kept to the end: start-up builds only the
// window the player sees, not the dialogs they may never open. One holder for every such window,
// whatever its interface.
#pragma once

#include <functional>
#include <memory>
#include <utility>

namespace vaxtorin {

template <typename View>
class OnFirstUse {
 public:
  // make: makes the window and connects what the program connects to it; run once, on first use.
  explicit OnFirstUse(std::function<std::unique_ptr<View>()> make) : make_(std::move(make)) {}
  // A view that is there from the start (a test's own), not owned.
  explicit OnFirstUse(View& there) : made_(&there) {}
  OnFirstUse(const OnFirstUse&) = delete;
  OnFirstUse& operator=(const OnFirstUse&) = delete;

  // The window, made on the first call.
  View& operator*() {
    if (made_ == nullptr) {
      owned_ = make_();
      made_ = owned_.get();
    }
    return *made_;
  }
  View* operator->() { return &**this; }
  // The window once it has been made; nullptr before.
  View* made() const { return made_; }

 private:
  std::function<std::unique_ptr<View>()> make_;
  std::unique_ptr<View> owned_;
  View* made_ = nullptr;
};

}  // namespace vaxtorin
