// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Vaxtorin Team
// Saves a board as the game saves one, for the test with a second account: the player's board file
// at the path given, written under the player's lock, as the game finds it. Prints the error the
// game would show, and exits with 1 after one.
#include <iostream>

#include "game/board.h"
#include "boards/board_file.h"
#include "files/data_folder.h"
#include "files/storage_error.h"
#include "files/with_scrambled_file.h"
#include "game/game_state.h"

int main(int argc, char* argv[]) {
  if (argc != 3) {
    std::cerr << "usage: board_writer PATH MOVES\n";
    return 2;
  }
  vaxtorin::GameState game;
  game.moveCount = std::atoi(argv[2]);
  try {
    const vaxtorin::DataFolder data = vaxtorin::FindDataFolder(std::nullopt);
    vaxtorin::WithScrambledFile(data.Board(argv[1]), [&](vaxtorin::IniFile& file) { vaxtorin::WriteBoardFile(file, game); });
  } catch (const vaxtorin::StorageError& error) {
    std::cerr << error.what() << '\n';
    return 1;
  }
  return 0;
}
