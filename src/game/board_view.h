// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Vaxtorin Team
// What a game needs from the board: the cells' colours and states, the move text and the keyboard's
// cursor.
#pragma once

#include <optional>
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
  // The keyboard's cursor on a cell, or on none.
  virtual void ShowCursor(std::optional<int> cell) = 0;
  // Whether a screen reader follows the focus, which is the cursor on the board.
  virtual bool ScreenReaderFollows() const = 0;
};

}  // namespace vaxtorin
