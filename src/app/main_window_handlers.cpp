// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Vaxtorin Team
// The main window's event handlers.
#include "app/main_window_handlers.h"

#include "storage/with_scrambled_file.h"
#include "storage/admin_password.h"
#include "storage/board_file.h"
#include "storage/settings.h"

namespace vaxtorin {
namespace {

// Carries out the main window's events by driving the game state, the board and the other windows
// through the interfaces handed over in MainWindowParts. Clicks and key presses on a cell both end
// in Moves::PressCell, while the cursor's position lives in one BoardCursor, whose cell is passed
// to the view after each change. Settings are copied into the window options on creation and back
// out on closing. Both ways of opening a board go through ReadBoard.
void ApplySettings(const Settings& settings, WindowOptions& window) {
  window.SetAlphaBlend(settings.alpha);
  window.SetAlphaBlendValue(settings.alphaBlend);
  window.SetBossMode(settings.joshi);
  window.SetStatusAlignment(static_cast<MoveCountAlignment>(settings.status));
}

// The alignment is stored as its enumerator's number, so renumbering MoveCountAlignment would
// change what existing settings files mean.
Settings SettingsOf(const WindowOptions& window) {
  return {.alpha = window.AlphaBlend(),
          .alphaBlend = window.AlphaBlendValue(),
          .joshi = window.BossMode(),
          .status = static_cast<int>(window.StatusAlignment())};
}

}  // namespace

MainWindowHandlers::MainWindowHandlers(GameState& state, MainWindowParts parts)
    : state_(state),
      parts_(parts),
      moves_(state, parts.board, parts.timer) {}

void MainWindowHandlers::NewGameBtnClick() {
  const int level = parts_.window.SelectedLevel();
  if (level < 0 || level >= kLevelCount) return;  // no item selected: no game
  HideCursor();
  GenerateNewGame(state_, moves_, parts_.random, parts_.newGame, parts_.administrator, level);
}

void MainWindowHandlers::HideCursor() {
  cursor_.Hide();
  parts_.cursor.ShowCursor(cursor_.cell());
}

void MainWindowHandlers::Tim1Timer() {
  // The callback reads the move count and level when it runs, not when it is handed over.
  RepaintAndDetectClear(state_, moves_, parts_.timer, parts_.window, [this] {
    RecordBestScore(parts_.data.settings, state_.moveCount, state_.levelIndex, parts_.nameQuestion);
  });
}

void MainWindowHandlers::Pat1Click() {
  if (parts_.window.AskYesNo(kDiscardGameQuestion)) parts_.window.SetStartPanelVisible(true);
}

void MainWindowHandlers::PanelClick(int cell) {
  if (cell < 1 || cell > kCellCount) return;
  cursor_.Click(cell);
  parts_.cursor.ShowCursor(cursor_.cell());
  moves_.PressCell(cell);
}

void MainWindowHandlers::FormKeyDown(const KeyPress& press) {
  // Arrows, Space and Enter count only during a game and without Ctrl or Alt. Ctrl+K is tested
  // further down, so it works with the start panel showing too.
  if (!parts_.window.StartPanelVisible() && !press.ctrl && !press.alt) {
    static constexpr struct {
      int key, rows, columns;
    } kArrows[] = {{kKeyUp, -1, 0}, {kKeyDown, 1, 0}, {kKeyLeft, 0, -1}, {kKeyRight, 0, 1}};
    for (const auto& arrow : kArrows) {
      if (press.key != arrow.key) continue;
      cursor_.Move(arrow.rows, arrow.columns);
      parts_.cursor.ShowCursor(cursor_.cell());
      return;
    }
    // With boss mode on, these type a character, which hides the window (FormKeyPress).
    if ((press.key == kKeySpace || press.key == kKeyEnter) && cursor_.cell() && !parts_.options.BossMode()) {
      // Space and Enter do nothing here until the cursor is on a cell, since there would be no
      // cell to press.
      moves_.PressCell(*cursor_.cell());
      return;
    }
  }
  // The K key with Ctrl held; Shift and Alt are not looked at.
  if (press.key != 'K' || !press.ctrl) return;
  // Read again at each login, so a password changed while the program runs takes effect at the
  // next one.
  const std::string hash = ReadAdminPasswordHash(parts_.data.settings);
  // The check holds its own copy of the hash, because the login box may run it on another thread.
  const auto check = [hash](const std::string& typed) { return VerifyAdminPassword(hash, typed); };
  if (parts_.passwordQuestion.AskPassword(kLoginCaption, kLoginPrompt, check)) parts_.administrator.ShowInFront();
}

void MainWindowHandlers::RankClick() { ShowRanking(parts_.data.settings, parts_.ranking); }

void MainWindowHandlers::FormCreate() {
  ApplySettings(LoadSettings(parts_.data.settings), parts_.options);
  state_.board.Clear();
}

void MainWindowHandlers::FormClose() { SaveSettings(parts_.data.settings, SettingsOf(parts_.options)); }

bool MainWindowHandlers::FormCloseQuery() {
  if (parts_.window.StartPanelVisible()) return true;
  return parts_.window.AskYesNo(kDiscardGameQuestion);
}

void MainWindowHandlers::SaveClick() {
  const std::optional<std::string> name = parts_.window.ChooseFileToSave(parts_.data.dir, BoardSavePath);
  if (!name) return;
  WithScrambledFile(parts_.data.Board(*name), [this](IniFile& file) { WriteBoardFile(file, state_); });
}

void MainWindowHandlers::LoadClick() {
  // The question comes before the file dialog; declining it or cancelling the dialog leaves the
  // game as it was.
  if (!parts_.window.AskYesNo(kDiscardGameQuestion)) return;
  const std::optional<std::string> path = parts_.window.ChooseFileToOpen(parts_.data.dir);
  if (path) ReadBoard(*path);
}

void MainWindowHandlers::TudukiClick() {
  const std::optional<std::string> path = parts_.window.ChooseFileToOpen(parts_.data.dir);
  // The start panel is hidden in the cleanup step, not before the read, and cancelling the dialog
  // leaves it showing.
  if (path) ReadBoard(*path, [this] { parts_.window.SetStartPanelVisible(false); });
}

void MainWindowHandlers::ReadBoard(const std::string& path, const std::function<void()>& cleanup) {
  WithScrambledFile(
      parts_.data.Board(path),
      [this](IniFile& file) {
        // The state must be read before the count and board are redrawn from it. An error raised
        // here skips the lines below.
        ReadBoardFile(file, state_);
        HideCursor();  // another board, another game
        moves_.ShowMoveCount();
        moves_.RepaintBoard();
      },
      cleanup);
}

}  // namespace vaxtorin
