// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Vaxtorin Team
// The 5 x 5 board, the cells a press toggles, and the game state shared by the whole program.
#pragma once

#include <array>
#include <cstdint>
#include <span>


namespace vaxtorin {

inline constexpr int kCellCount = 25;
inline constexpr int kBoardWidth = 5;

// Cells are numbered 1 to 25, row by row from the top left; true means lit.
class Board {
 public:
  bool operator[](int cell) const { return cells_[static_cast<std::size_t>(cell - 1)]; }
  bool& operator[](int cell) { return cells_[static_cast<std::size_t>(cell - 1)]; }
  void Clear() { cells_.fill(false); }
  bool AllOff() const;
  friend bool operator==(const Board&, const Board&) = default;

 private:
  std::array<bool, kCellCount> cells_{};
};

// The cells a press on `cell` toggles: itself and its orthogonal neighbours, never wrapping.
std::span<const int> PressGroup(int cell);

// The board after a press on `cell`: its group toggled. A press is its own inverse, and presses
// commute.
Board Pressed(Board board, int cell);

// Which cells the generator pressed in the last generated game, numbered like Board.
using GeneratorMarks = std::array<bool, kCellCount>;

// The number of presses: 32-bit two's complement, wrapping past the largest value.
using MoveCount = std::int32_t;
constexpr MoveCount NextMoveCount(MoveCount count) {
  return static_cast<MoveCount>(static_cast<std::uint32_t>(count) + 1U);
}

}  // namespace vaxtorin
