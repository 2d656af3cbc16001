// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Vaxtorin Team
// The keyboard's cursor on the board.
#include "game/board_cursor.h"

#include <algorithm>

#include "game/board.h"

namespace vaxtorin {

namespace {

constexpr int kCentre = (kCellCount + 1) / 2;

}  // namespace

void BoardCursor::ShowAtCentre() { cell_ = kCentre; }

void BoardCursor::Move(int rows, int columns) {
  if (!cell_) {
    cell_ = kCentre;
    return;
  }
  const int row = std::clamp((*cell_ - 1) / kBoardWidth + rows, 0, kBoardWidth - 1);
  const int column = std::clamp((*cell_ - 1) % kBoardWidth + columns, 0, kBoardWidth - 1);
  cell_ = row * kBoardWidth + column + 1;
}

}  // namespace vaxtorin
