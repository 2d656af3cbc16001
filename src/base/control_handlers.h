// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Vaxtorin Team
// What each control of a window does: one handler per control name, as the window reports the
// control used. The table is checked against the window's list of its controls when it is made, at
// the program's start: a control without a handler, or a handler without a control, stops the
// program there, so that every window test fails on it.
#pragma once

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <string_view>
#include <utility>
#include <vector>

namespace vaxtorin {

class ControlHandlers {
 public:
  using Handler = std::function<void()>;
  using Row = std::pair<std::string_view, Handler>;

  ControlHandlers(const char* window, const std::vector<const char*>& controls, std::vector<Row> handlers)
      : window_(window), handlers_(std::move(handlers)) {
    for (const char* control : controls) {
      if (!Find(control)) Stop("the control", control, "has no handler");
    }
    for (const auto& [name, handler] : handlers_) {
      if (Find(name) != &handler) Stop("the control", name, "has two handlers");
      if (std::ranges::find(controls, name) == controls.end()) Stop("the handler of", name, "has no control");
    }
  }

  // Runs the handler of the control used.
  void Run(std::string_view control) const {
    const Handler* handler = Find(control);
    if (!handler) Stop("the control", control, "has no handler");
    (*handler)();
  }

 private:
  const Handler* Find(std::string_view control) const {
    for (const Row& row : handlers_) {
      if (row.first == control) return &row.second;
    }
    return nullptr;
  }

  [[noreturn]] void Stop(const char* what, std::string_view name, const char* fault) const {
    std::fprintf(stderr, "%s: %s %.*s %s\n", window_, what, static_cast<int>(name.size()), name.data(), fault);
    std::abort();
  }

  const char* window_;
  std::vector<Row> handlers_;
};

}  // namespace vaxtorin
