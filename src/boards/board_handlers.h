// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Vaxtorin Team
// Saving a board and taking one up again: the menu's "盤面に名前を付けて保存" and "盤面を呼び出し", and
// the start panel's "続きから（ファイルを開く）".
#pragma once

#include <functional>
#include <optional>
#include <string>

#include "files/data_folder.h"
#include "game/crossings.h"
#include "game/game_window.h"
#include "game/game_state.h"

namespace vaxtorin {

// The board file dialogs, opening in `initialDir`: the chosen path, or nothing when cancelled.
class BoardFileDialogs {
 public:
  virtual ~BoardFileDialogs() = default;
  // Takes only a file that exists.
  virtual std::optional<std::string> ChooseFileToOpen(const std::string& initialDir) = 0;
  // Returns the name that `finalName` makes of the one the player chose, and asks before replacing
  // a file that exists under that name.
  virtual std::optional<std::string> ChooseFileToSave(const std::string& initialDir,
                                                      const std::function<std::string(const std::string&)>& finalName) = 0;
};

class BoardHandlers {
 public:
  BoardHandlers(GameState& state, LoadedBoards& game, GameWindow& window, BoardFileDialogs& dialogs, DataFolder data)
      : state_(state), game_(game), window_(window), dialogs_(dialogs), data_(std::move(data)) {}

  // "盤面に名前を付けて保存".
  void Save();
  // "盤面を呼び出し": after the player agrees, a board file replaces the game in play.
  void LoadAfterYes();
  // "続きから": a board file becomes the game in play, and the start panel goes.
  void Continue();

 private:
  // Reads a board file into the game and shows it; `cleanup` runs after the file's access ends.
  void ReadBoard(const std::string& path, const std::function<void()>& cleanup = {});

  GameState& state_;
  LoadedBoards& game_;
  GameWindow& window_;
  BoardFileDialogs& dialogs_;
  DataFolder data_;
};

}  // namespace vaxtorin
