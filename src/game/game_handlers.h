// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Vaxtorin Team
// A game's handlers: the start panel's "新規ゲーム開始", a click on a cell, the repaint timer's tick,
// the menu's "新規ゲーム" and "終了", the keyboard's cursor, and the question before the window closes.
#pragma once

#include "base/key_press.h"
#include "game/board_cursor.h"
#include "game/board_view.h"
#include "game/crossings.h"
#include "game/game_window.h"
#include "game/generator.h"
#include "game/moves.h"
#include "game/game_state.h"

namespace vaxtorin {

class GameHandlers final : public LoadedBoards {
 public:
  // `bestScores` records a clear after its congratulation.
  GameHandlers(GameState& state, GameWindow& window, BoardView& board, OneShotTimer& timer, RandomSource& random,
               GeneratorMarksView& marks, BestScores& bestScores);

  // "新規ゲーム開始": a new game at the level the list shows.
  void StartNewGame();
  // A click on cell 1 to 25; any other number is no cell. A shown keyboard cursor follows.
  void PressCell(int cell);
  // The repaint timer's tick: repaint, then look for a solved board.
  void RepaintAndLookForAClear();
  // The menu's "新規ゲーム": back to the start panel once the player agrees.
  void BackToStartAfterYes();
  // "終了".
  void CloseWindow() { window_.CloseMainWindow(); }
  // During a game the arrows move the board's cursor, and Space or Enter press the cell under it,
  // unless `typedCharacters` (boss mode) takes them as characters.
  void KeyDown(const KeyPress& press, bool typedCharacters);
  // Whether the main window may close now (asked during a game).
  bool MayClose();
  // LoadedBoards
  void ShowLoadedBoard() override;

 private:
  // Every game starts with the cursor hidden, or on the centre cell for a screen reader.
  void ResetCursor();

  GameState& state_;
  GameWindow& window_;
  BoardView& board_;
  OneShotTimer& timer_;
  RandomSource& random_;
  GeneratorMarksView& marks_;
  BestScores& bestScores_;
  Moves moves_;
  BoardCursor cursor_;
};

}  // namespace vaxtorin
