// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Vaxtorin Team
// Reading any file as a saved board through the whole storage path; the board read, saved and read
// again comes back the same, and the same as each of its keys read on its own, in a pass of its own.
// The input is the file's plain text, scrambled on its way to disk.
#include <cstdio>
#include <cstdlib>
#include <fstream>

#include "fuzz_input.h"
#include "base/levels.h"
#include "files/ini_section.h"
#include "files/with_scrambled_file.h"
#include "boards/board_file.h"
#include "files/scramble.h"
#include "files/storage_error.h"
#include "game/game_state.h"

namespace {

// The board as the key-by-key reader gives it: every key found in a pass over the text of its own,
// and read as the board file's rules say (a cell lit unless it holds an integer 0, the move count 0
// and the level kNoLevel unless they hold an integer).
vaxtorin::GameState KeyByKey(const std::string& plain) {
  using namespace vaxtorin;
  const auto integer = [&plain](const std::string& key, std::int32_t fallback) {
    MemorySource source(plain, 1 << 18);
    const std::optional<std::string> value = FindValue(source, "Vaxtorin", key);
    return value ? ParseIniInteger(*value).value_or(fallback) : fallback;
  };
  GameState state;
  for (int cell = 1; cell <= kCellCount; ++cell) state.board[cell] = integer("Block" + std::to_string(cell), 1) != 0;
  state.moveCount = integer("te", 0);
  state.levelIndex = integer("GameMode", kNoLevel);
  return state;
}

}  // namespace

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
    const GameState alone = KeyByKey(std::string(reinterpret_cast<const char*>(data), size));
    if (!(alone.board == read.board) || alone.moveCount != read.moveCount || alone.levelIndex != read.levelIndex) {
      std::fprintf(stderr, "fuzz check failed: a board read in one pass reads as its keys read one by one\n");
      std::abort();
    }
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
