// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Vaxtorin Team
// The new-game generator: distinct random presses on an all-off board.
#include "game/generator.h"
#include "base/levels.h"
#include "game/game_state.h"

namespace vaxtorin {

// Makes 2 * level + 3 presses on distinct cells through the same Moves::PressCell a player uses,
// so repeating those presses clears the board.
void GenerateNewGame(GameState& state, Moves& moves, RandomSource& random, NewGameView& view, GeneratorMarksView& marksView,
                     int level) {
  if (level < 0 || level >= kLevelCount) return;
  state.board.Clear();
  GeneratorMarks& marks = state.generatorMarks.emplace();
  marks.fill(false);
  random.ReseedFromClock();
  const int target = PressesForLevel(level);
  for (int pressed = 0; pressed != target;) {
    const int cell = random.Draw(kCellCount) + 1;
    bool& mark = marks[static_cast<std::size_t>(cell - 1)];
    // A cell drawn again is skipped uncounted, because a second press would undo the first.
    if (!mark) {
      moves.PressCell(cell);
      mark = true;
      ++pressed;
    }
  }
  marksView.ShowGeneratorMarks(marks);
  // The presses above counted as moves, 3 of them at level 0, so the count is zeroed before it is
  // shown.
  state.moveCount = 0;
  view.SetCaption(kMainCaption);
  moves.ShowMoveCount();
  view.HideStartPanel();
  state.levelIndex = FileLevelIndex(level);
}

}  // namespace vaxtorin
