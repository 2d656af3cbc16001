// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Vaxtorin Team
// The keyboard's cursor on the board: the cell that Space or Enter presses.
#pragma once

#include <optional>

namespace vaxtorin {

class BoardCursor {
 public:
  // The cell under the cursor; nothing until the first arrow key, so a mouse player never sees it.
  std::optional<int> cell() const { return cell_; }
  // An arrow key, one cell across (columns) or down (rows): the first shows the cursor at the centre
  // cell; it stops at the board's edges.
  void Move(int rows, int columns);
  // A click on a cell moves a cursor that shows there.
  void Click(int cell) {
    if (cell_) cell_ = cell;
  }
  // A new game: hidden again until the next arrow key.
  void Hide() { cell_.reset(); }
  // A new game for a player who follows the focus with a screen reader: the cursor, which is that
  // focus, stands on the centre cell from the start, so that what the player hears is what Space
  // presses.
  void ShowAtCentre();

 private:
  std::optional<int> cell_;
};

}  // namespace vaxtorin
