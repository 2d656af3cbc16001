// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Vaxtorin Team
// What each control of a window does: one handler per control name, as the window reports the
// control used. The table is checked against the window's list of its controls when it is made, at
// the program's start: a control without a handler, or a handler without a control, stops the
// program there, so that every window test fails on it.
#pragma once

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
      : handlers_(std::move(handlers)) {
    for (const char* control : controls) {
      if (!Find(control)) Stop(window, "the control", control, "has no handler");
    }
    for (std::size_t row = 0; row != handlers_.size(); ++row) {
      const std::string_view name = handlers_[row].first;
      if (Find(name) != &handlers_[row].second) Stop(window, "the control", name, "has two handlers");
      bool present = false;
      for (const char* control : controls) present = present || name == control;
      if (!present) Stop(window, "the handler of", name, "has no control");
    }
  }

  // Runs the handler of the control used.
  void Run(std::string_view control) const {
    const Handler* handler = Find(control);
    if (!handler) Stop("a window", "the control", control, "has no handler");
    (*handler)();
  }

 private:
  const Handler* Find(std::string_view control) const {
    for (const Row& row : handlers_) {
      if (row.first == control) return &row.second;
    }
    return nullptr;
  }

  [[noreturn]] static void Stop(const char* window, const char* what, std::string_view name, const char* fault) {
    std::fprintf(stderr, "%s: %s %.*s %s\n", window, what, static_cast<int>(name.size()), name.data(), fault);
    std::abort();
  }

  std::vector<Row> handlers_;
};

}  // namespace vaxtorin
