// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Vaxtorin Team
// Saving a board and taking one up again.
#include "boards/board_handlers.h"

#include "boards/board_file.h"
#include "files/with_scrambled_file.h"

namespace vaxtorin {

void BoardHandlers::Save() {
  // The dialog applies BoardSavePath itself, so its question about replacing a file concerns the
  // final name, and the result needs no further extension.
  const std::optional<std::string> name = dialogs_.ChooseFileToSave(data_.dir, BoardSavePath);
  if (!name) return;
  WithScrambledFile(data_.Board(*name), [this](IniFile& file) { WriteBoardFile(file, state_); });
}

void BoardHandlers::LoadAfterYes() {
  // Answering No, or cancelling the file dialog after Yes, leaves the game in play untouched.
  if (!window_.AskYesNo(kDiscardGameQuestion)) return;
  const std::optional<std::string> path = dialogs_.ChooseFileToOpen(data_.dir);
  if (path) ReadBoard(*path);
}

void BoardHandlers::Continue() {
  const std::optional<std::string> path = dialogs_.ChooseFileToOpen(data_.dir);
  // Cancelling keeps the start panel, since only ReadBoard is given the step that hides it.
  if (path) ReadBoard(*path, [this] { window_.SetStartPanelVisible(false); });
}

void BoardHandlers::ReadBoard(const std::string& path, const std::function<void()>& cleanup) {
  WithScrambledFile(
      data_.Board(path),
      [this](IniFile& file) {
        ReadBoardFile(file, state_);
        // Takes no board as argument, so state_ must be filled first.
        game_.ShowLoadedBoard();
      },
      cleanup);
}

}  // namespace vaxtorin
