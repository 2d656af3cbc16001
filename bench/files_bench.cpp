// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Vaxtorin Team
// Times one access to a file and reports memory:
//   continue FILE  what continuing a saved board does: read the board's 27 keys;
//   load FILE      what start-up does with the settings file: read the four options;
//   close FILE     what closing does: write the four options.
#include <sys/resource.h>

#include <chrono>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <string>

#include "game/board.h"
#include "files/with_scrambled_file.h"
#include "boards/board_file.h"
#include "files/file_system.h"
#include "options/stored_options.h"
#include "game/game_state.h"

namespace {

long StatusKb(const char* field) {
  std::ifstream status("/proc/self/status");
  std::string line;
  while (std::getline(status, line)) {
    if (line.rfind(field, 0) == 0) return std::stol(line.substr(std::strlen(field)));
  }
  return -1;
}

}  // namespace

int main(int argc, char* argv[]) {
  if (argc != 3) {
    std::fprintf(stderr, "usage: files_bench continue|load|close FILE\n");
    return 2;
  }
  const std::string mode = argv[1];
  const std::string path = argv[2];
  vaxtorin::GameState state;
  vaxtorin::OptionsModel settings{.alphaBlend = true, .alphaBlendValue = 120, .bossMode = false,
                                  .moveCount = vaxtorin::MoveCountAlignment::Centre};
  const long idleKb = StatusKb("VmRSS:");
  const auto start = std::chrono::steady_clock::now();
  if (mode == "continue") {
    vaxtorin::WithScrambledFile(path, [&](vaxtorin::IniFile& file) { vaxtorin::ReadBoardFile(file, state); });
  } else if (mode == "load") {
    settings = vaxtorin::ReadStoredOptions(path);
  } else if (mode == "close") {
    // As the game writes its settings: a file of its own, under the lock beside it.
    vaxtorin::FileLocation location(path, "");
    location.lockFolder = vaxtorin::FolderOf(path);
    vaxtorin::WriteStoredOptions(location, settings);
  } else {
    return 2;
  }
  const std::chrono::duration<double, std::milli> took = std::chrono::steady_clock::now() - start;
  std::printf("ms=%.1f idle_rss_kib=%ld peak_rss_kib=%ld level=%d alpha=%d\n", took.count(), idleKb, StatusKb("VmHWM:"),
              state.levelIndex, settings.alphaBlendValue);
  return 0;
}
