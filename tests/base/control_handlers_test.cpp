// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Vaxtorin Team
// A window's table from control name to handler: a control used runs its own handler, and a table
// that does not match the window's controls stops the program as it is made.
#include "base/control_handlers.h"

#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <functional>
#include <string>

namespace vaxtorin {
namespace {

// Runs `stop` in a child process, as a death test does, and tells whether it stopped that process
// (a signal, or a failure status) and what it wrote on stderr. The child's stderr comes back through
// a pipe: GoogleTest's own death tests keep it in a file in /tmp.
struct Stopped {
  bool stopped = false;
  std::string said;
};
Stopped RunInChild(const std::function<void()>& stop) {
  int ends[2];
  if (::pipe(ends) != 0) return {false, "no pipe"};
  std::fflush(nullptr);
  const pid_t child = ::fork();
  if (child == 0) {
    ::dup2(ends[1], STDERR_FILENO);
    ::close(ends[0]);
    ::close(ends[1]);
    stop();
    ::_exit(0);
  }
  ::close(ends[1]);
  Stopped result;
  char buffer[512];
  for (;;) {
    const ssize_t got = ::read(ends[0], buffer, sizeof buffer);
    if (got > 0) {
      result.said.append(buffer, static_cast<std::size_t>(got));
    } else if (got == 0 || errno != EINTR) {
      break;
    }
  }
  ::close(ends[0]);
  int status = 0;
  if (child < 0 || ::waitpid(child, &status, 0) != child) return {false, "no child"};
  result.stopped = WIFSIGNALED(status) || (WIFEXITED(status) && WEXITSTATUS(status) != 0);
  return result;
}

TEST(ControlHandlersTest, AControlUsedRunsItsOwnHandler) {
  std::string ran;
  const ControlHandlers handlers("Win", {"Clear", "CloseBtn"},
                                 {{"CloseBtn", [&] { ran += "close;"; }}, {"Clear", [&] { ran += "clear;"; }}});
  handlers.Run("Clear");
  handlers.Run("CloseBtn");
  EXPECT_EQ(ran, "clear;close;");
}

TEST(ControlHandlersDeathTest, ATableThatDoesNotMatchTheControlsStopsTheProgram) {
  const auto nothing = [] {};
  struct Case {
    const char* name;
    std::vector<const char*> controls;
    std::vector<ControlHandlers::Row> handlers;
    const char* message;
  };
  const Case cases[] = {
      {"a control without a handler", {"Clear", "CloseBtn"}, {{"Clear", nothing}},
       "Win: the control CloseBtn has no handler"},
      {"a handler without a control", {"Clear"}, {{"Clear", nothing}, {"Migi", nothing}},
       "Win: the handler of Migi has no control"},
      {"two handlers for one control", {"Clear"}, {{"Clear", nothing}, {"Clear", nothing}},
       "Win: the control Clear has two handlers"},
  };
  for (const Case& c : cases) {
    const Stopped result = RunInChild([&] { ControlHandlers("Win", c.controls, c.handlers); });
    EXPECT_TRUE(result.stopped) << c.name;
    EXPECT_NE(result.said.find(c.message), std::string::npos) << c.name << ": " << result.said;
  }
}

}  // namespace
}  // namespace vaxtorin
