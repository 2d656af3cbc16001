// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Vaxtorin Team
// The board's cells and the press groups.
#include "game/board.h"

#include <algorithm>

namespace vaxtorin {
namespace {

// At compile time the press groups of all 25 cells go into one table, which PressGroup hands out
// as spans and Pressed walks to flip cells in its own copy of a board.
struct GroupTable {
  std::array<std::array<int, 5>, kCellCount> cells{};
  std::array<std::size_t, kCellCount> sizes{};
};

constexpr GroupTable MakeGroupTable() {
  GroupTable table;
  for (int n = 1; n <= kCellCount; ++n) {
    auto& group = table.cells[static_cast<std::size_t>(n - 1)];
    std::size_t size = 0;
    // Cell 1 gets 1, 2 and 6, so its size is 3; cell 13 gets 8, 12, 13, 14 and 18.
    if (n > kBoardWidth) group[size++] = n - kBoardWidth;                  // above
    // Cell 6 has (6 - 1) % 5 == 0, which keeps out cell 5, the end of the row above.
    if ((n - 1) % kBoardWidth != 0) group[size++] = n - 1;                 // left
    group[size++] = n;                                                      // itself
    if (n % kBoardWidth != 0) group[size++] = n + 1;                       // right
    if (n <= kCellCount - kBoardWidth) group[size++] = n + kBoardWidth;    // below
    table.sizes[static_cast<std::size_t>(n - 1)] = size;
  }
  return table;
}

constexpr GroupTable kGroups = MakeGroupTable();

}  // namespace

bool Board::AllOff() const {
  return std::none_of(cells_.begin(), cells_.end(), [](bool lit) { return lit; });
}

std::span<const int> PressGroup(int cell) {
  // The cell must be 1 to 25; callers see to that.
  const auto index = static_cast<std::size_t>(cell - 1);
  return {kGroups.cells[index].data(), kGroups.sizes[index]};
}

Board Pressed(Board board, int cell) {
  for (int toggled : PressGroup(cell)) board[toggled] = !board[toggled];
  return board;
}

}  // namespace vaxtorin
