// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Vaxtorin Team
// A game's handlers.
#include "game/game_handlers.h"
#include "base/levels.h"
#include "game/game_state.h"

namespace vaxtorin {

// Turns the window's events into changes of the shared GameState: moves_ presses and repaints, and
// cursor_ holds the cell the keyboard presses. A new game or a loaded board resets the cursor
// first. Each press restarts the timer, whose tick repaints the board and, on a clear, records the
// best score.
GameHandlers::GameHandlers(GameState& state, GameWindow& window, BoardView& board, OneShotTimer& timer,
                           RandomSource& random, GeneratorMarksView& marks,
                           BestScores& bestScores)
    : state_(state),
      window_(window),
      board_(board),
      timer_(timer),
      random_(random),
      marks_(marks),
      bestScores_(bestScores),
      moves_(state, board, timer) {}

void GameHandlers::StartNewGame() {
  const int level = window_.SelectedLevel();
  if (level < 0 || level >= kLevelCount) return;  // no item selected: no game
  // Comes after the level check, so a start without a level leaves the cursor as it was.
  ResetCursor();
  GenerateNewGame(state_, moves_, random_, window_, marks_, level);
}

void GameHandlers::PressCell(int cell) {
  if (cell < 1 || cell > kCellCount) return;
  cursor_.Click(cell);
  // For a mouse player the cursor is still empty here, so the board is told to show none.
  board_.ShowCursor(cursor_.cell());
  moves_.PressCell(cell);
}

void GameHandlers::RepaintAndLookForAClear() {
  // The lambda reads the count and level only when it runs, after the congratulation has closed.
  RepaintAndDetectClear(state_, moves_, timer_, window_, [this] { bestScores_.RecordBestScore(state_.moveCount, state_.levelIndex); });
}

void GameHandlers::BackToStartAfterYes() {
  if (window_.AskYesNo(kDiscardGameQuestion)) window_.SetStartPanelVisible(true);
}

void GameHandlers::KeyDown(const KeyPress& press, bool typedCharacters) {
  if (window_.StartPanelVisible() || press.ctrl || press.alt) return;
  static constexpr struct {
    int key, rows, columns;
  } kArrows[] = {{kKeyUp, -1, 0}, {kKeyDown, 1, 0}, {kKeyLeft, 0, -1}, {kKeyRight, 0, 1}};
  for (const auto& arrow : kArrows) {
    if (press.key != arrow.key) continue;
    cursor_.Move(arrow.rows, arrow.columns);
    board_.ShowCursor(cursor_.cell());
    return;
  }
  // With boss mode on, these type a character, which hides the window instead.
  if ((press.key == kKeySpace || press.key == kKeyEnter) && cursor_.cell() && !typedCharacters) {
    // Goes straight to moves_, since the cursor already stands on this cell.
    moves_.PressCell(*cursor_.cell());
  }
}

bool GameHandlers::MayClose() {
  if (window_.StartPanelVisible()) return true;
  return window_.AskYesNo(kDiscardGameQuestion);
}

void GameHandlers::ShowLoadedBoard() {
  ResetCursor();  // another board, another game
  moves_.ShowMoveCount();
  // Colours the cells by state at once, with no glow and no timer.
  moves_.RepaintBoard();
}

void GameHandlers::ResetCursor() {
  cursor_.Hide();
  if (board_.ScreenReaderFollows()) cursor_.ShowAtCentre();
  board_.ShowCursor(cursor_.cell());
}

}  // namespace vaxtorin
