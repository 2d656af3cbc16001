// Times one file operation and reports memory: "ango FILE" is one scramble transform, "continue
// FILE" is what continuing a saved board does to a file (unscramble, read the board, scramble).
#include <sys/resource.h>

#include <chrono>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <string>

#include "puzzle/board.h"
#include "storage/access_bracket.h"
#include "storage/board_file.h"
#include "storage/scramble.h"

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
    std::fprintf(stderr, "usage: ango_bench ango|continue FILE\n");
    return 2;
  }
  const std::string mode = argv[1];
  const std::string path = argv[2];
  vaxtorin::GameState state;
  const long idleKb = StatusKb("VmRSS:");
  const auto start = std::chrono::steady_clock::now();
  if (mode == "ango") {
    return 2;
  } else {
    vaxtorin::WithScrambledFile(path, [&](vaxtorin::IniFile& file) { vaxtorin::ReadBoardFile(file, state); });
  }
  const std::chrono::duration<double, std::milli> took = std::chrono::steady_clock::now() - start;
  std::printf("ms=%.1f idle_rss_kib=%ld peak_rss_kib=%ld level=%d\n", took.count(), idleKb, StatusKb("VmHWM:"),
              state.levelIndex);
  return 0;
}
