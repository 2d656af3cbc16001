// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Vaxtorin Team
// The main window's event handlers: each event of the main window, its controls and its repaint timer
// runs one of these. They keep the names the game's design gives them:
//   PanelClick(n)     Panel1Click .. Panel25Click, a click on cell n
//   NewGameBtnClick   the start panel's "新規ゲーム開始"
//   TudukiClick       the start panel's "続きから（ファイルを開く）": continue a saved board (tuduki)
//   ShowRankClick, ShowVerClick  the start panel's ranking and version buttons
//   Tim1Timer         the tick of Tim1, the repaint timer: repaint, then look for a solved board
//   Pat1Click         the menu item NerGame "新規ゲーム": back to the start panel
//   LoadClick, SaveClick  "盤面を呼び出し" and "盤面に名前を付けて保存"
//   joshiClick        "上司対策モード": boss mode on or off (joshi, the boss)
//   ClearClick        "透明化": transparency on (not the ranking's reset, nor a cleared board)
//   NonClearClick     "透明化解除": transparency off
//   ClearValueClick   "透明度変更": the transparency dialog
//   MigiClick, ManakaClick, HidariClick  the move count to the right, centre, left
//   RankClick, About1Click, Exit1Click   the ranking, the version dialog, quitting
//   FormCreate, FormCloseQuery, FormClose  the window made, asked to close, closing
//   FormKeyDown, FormKeyPress  a key that reached the window itself: as a key, then as a character
// Beyond those: HelpClick (F1), and keyboard play in FormKeyDown.
#pragma once

#include <functional>
#include <string>

#include "app/main_window_ops.h"
#include "options/boss_mode.h"
#include "puzzle/administrator.h"
#include "puzzle/board_cursor.h"
#include "options/transparency.h"
#include "options/version_dialog.h"
#include "options/window_options.h"
#include "puzzle/generator.h"
#include "puzzle/moves.h"
#include "storage/data_folder.h"
#include "storage/ranking.h"

namespace vaxtorin {

// Asked before a game in progress is thrown away.
inline constexpr const char* kDiscardGameQuestion = "プレイ中の盤面がクリアされます。\r\nよろしいですか？";

// The windows and services the handlers drive.
struct MainWindowParts {
  MainWindowOps& window;
  BoardView& board;
  OneShotTimer& timer;  // Tim1, the repaint timer
  NewGameView& newGame;
  AdministratorWindow& administrator;
  PasswordQuestion& passwordQuestion;
  RandomSource& random;
  WindowOptions& options;
  RankingView& ranking;
  NameQuestion& nameQuestion;
  VersionDialog& version;
  CursorView& cursor;
  HelpView& help;
  BossMode& bossMode;
  Transparency& transparency;
  DataFolder data;  // the settings file, and where the board dialogs open
};

class MainWindowHandlers {
 public:
  MainWindowHandlers(GameState& state, MainWindowParts parts);

  // Panel1Click .. Panel25Click; any other number is no cell. A shown keyboard cursor follows.
  void PanelClick(int cell);
  void NewGameBtnClick();
  void Tim1Timer();
  // Back to the start panel once the player agrees.
  void Pat1Click();
  void Exit1Click() { parts_.window.CloseMainWindow(); }
  void About1Click() { parts_.version.ShowModal(); }
  void ShowVerClick() { parts_.version.ShowModal(); }
  void RankClick();
  void ShowRankClick() { RankClick(); }
  // After the player agrees, a board file replaces the game in play.
  void LoadClick();
  void SaveClick();
  // A board file becomes the game in play.
  void TudukiClick();
  void joshiClick() { parts_.bossMode.joshiClick(); }
  // A key that reached the main window itself, not one of its controls: first as a key (Ctrl+K
  // opens the administrator login; during a game the arrows move the board's cursor, and Space or
  // Enter press the cell under it unless boss mode takes them as characters), then as the
  // character it types (boss mode).
  void FormKeyDown(const KeyPress& press);
  void FormKeyPress(const KeyPress& press) { parts_.bossMode.FormKeyPress(press); }
  void ClearClick() { parts_.transparency.ClearClick(); }
  void NonClearClick() { parts_.transparency.NonClearClick(); }
  void ClearValueClick() { parts_.transparency.ClearValueClick(); }
  void MigiClick() { parts_.options.SetStatusAlignment(MoveCountAlignment::Right); }
  void ManakaClick() { parts_.options.SetStatusAlignment(MoveCountAlignment::Centre); }
  void HidariClick() { parts_.options.SetStatusAlignment(MoveCountAlignment::Left); }
  // The main window has been made: apply the stored options, then clear the board.
  void FormCreate();
  // The main window closes: store the options.
  void FormClose();
  // Whether the main window may close now.
  bool FormCloseQuery();
  // F1: the help.
  void HelpClick() { parts_.help.ShowHelp(); }

 private:
  // Every new game starts with the keyboard's cursor hidden.
  void HideCursor();
  // Reads a board file into the game and shows it; `cleanup` runs after the file's access ends.
  void ReadBoard(const std::string& path, const std::function<void()>& cleanup = {});

  GameState& state_;
  MainWindowParts parts_;
  Moves moves_;
  BoardCursor cursor_;
};

}  // namespace vaxtorin
