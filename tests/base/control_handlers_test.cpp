// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Vaxtorin Team
// A window's table from control name to handler: a control used runs its own handler, and a table
// that does not match the window's controls stops the program as it is made.
#include "base/control_handlers.h"

#include <gtest/gtest.h>

#include <string>

namespace vaxtorin {
namespace {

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
    EXPECT_DEATH(ControlHandlers("Win", c.controls, c.handlers), c.message) << c.name;
  }
}

}  // namespace
}  // namespace vaxtorin
