// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Vaxtorin Team
// Reading any file as a saved board through the whole storage path; the board read, saved and read
// again comes back the same. The input is the file's plain text, scrambled on its way to disk.
#include <cstdio>
#include <cstdlib>
#include <fstream>

#include "fuzz_input.h"
#include "files/with_scrambled_file.h"
#include "boards/board_file.h"
#include "files/scramble.h"
#include "files/storage_error.h"
#include "game/game_state.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using namespace vaxtorin;
  const std::string folder = fuzz::ScratchFolder();
  std::string scrambled(reinterpret_cast<const char*>(data), size);
  ScrambleBytes(scrambled.data(), scrambled.size());
  std::ofstream(folder + "in.vxt", std::ios::binary | std::ios::trunc) << scrambled;
  std::remove((folder + "out.vxt").c_str());
  // The player's write lock in the scratch folder too.
  const auto located = [&folder](const std::string& name) {
    FileLocation location(folder + name);
    location.lockFolder = folder;
    return location;
  };
  try {
    GameState read;
    WithScrambledFile(located("in.vxt"), [&](IniFile& file) { ReadBoardFile(file, read); });
    WithScrambledFile(located("out.vxt"), [&](IniFile& file) { WriteBoardFile(file, read); });
    GameState again;
    WithScrambledFile(located("out.vxt"), [&](IniFile& file) { ReadBoardFile(file, again); });
    if (!(again.board == read.board) || again.moveCount != read.moveCount || again.levelIndex != read.levelIndex) {
      std::fprintf(stderr, "fuzz check failed: a saved board reads back the same\n");
      std::abort();
    }
  } catch (const StorageError&) {
  }
  return 0;
}
