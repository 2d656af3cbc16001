// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Vaxtorin Team
// What the puzzle needs from the main window: the cells' colours and the move text.
#pragma once

#include <string>

#include "base/colour.h"

namespace vaxtorin {

class BoardView {
 public:
  virtual ~BoardView() = default;
  // The cell shows the colour from its next paint on.
  virtual void SetCellColour(int cell, Rgb colour) = 0;
  // The text of the status bar's only panel.
  virtual void SetMoveText(const std::string& text) = 0;
  // The cell's state, for screen readers (its colour may still show the glow of a press).
  virtual void SetCellLit(int cell, bool lit) = 0;
};

}  // namespace vaxtorin
