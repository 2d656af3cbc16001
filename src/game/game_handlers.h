// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Vaxtorin Team
// A game's handlers: the start panel's "新規ゲーム開始", a click on a cell, the repaint timer's tick,
// the menu's "新規ゲーム" and "終了", the keyboard's cursor, and the question before the window closes.
// They keep the names the game's design gives them:
//   NewGameBtnClick  "新規ゲーム開始"
//   PanelClick(n)    Panel1Click .. Panel25Click, a click on cell n
//   Tim1Timer        the tick of Tim1, the repaint timer: repaint, then look for a solved board
//   Pat1Click        the menu item NerGame, "新規ゲーム": back to the start panel
//   Exit1Click       "終了"
//   FormKeyDown      a key that reached the main window itself
//   FormCloseQuery   whether the main window may close now
#pragma once

#include <functional>

#include "base/key_press.h"
#include "game/board_cursor.h"
#include "game/board_view.h"
#include "game/game_window.h"
#include "game/generator.h"
#include "game/moves.h"
#include "game/game_state.h"

namespace vaxtorin {

class GameHandlers {
 public:
  // `recordBestScore` runs after the congratulation of a clear, with the game's count and level.
  GameHandlers(GameState& state, GameWindow& window, BoardView& board, OneShotTimer& timer, RandomSource& random,
               GeneratorMarksView& marks, std::function<void(MoveCount, std::int32_t)> recordBestScore);

  void NewGameBtnClick();
  // Panel1Click .. Panel25Click; any other number is no cell. A shown keyboard cursor follows.
  void PanelClick(int cell);
  void Tim1Timer();
  // Back to the start panel once the player agrees.
  void Pat1Click();
  void Exit1Click() { window_.CloseMainWindow(); }
  // During a game the arrows move the board's cursor, and Space or Enter press the cell under it,
  // unless `typedCharacters` (boss mode) takes them as characters.
  void FormKeyDown(const KeyPress& press, bool typedCharacters);
  bool FormCloseQuery();
  // A board file has become the game: shows its count and cells, the cursor hidden.
  void ShowLoadedBoard();

 private:
  // Every game starts with the cursor hidden, or on the centre cell for a screen reader.
  void ResetCursor();

  GameState& state_;
  GameWindow& window_;
  BoardView& board_;
  OneShotTimer& timer_;
  RandomSource& random_;
  GeneratorMarksView& marks_;
  std::function<void(MoveCount, std::int32_t)> recordBestScore_;
  Moves moves_;
  BoardCursor cursor_;
};

}  // namespace vaxtorin
