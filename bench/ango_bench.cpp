// Times one scramble transform of a file, and reports the process's peak resident memory.
#include <sys/resource.h>

#include <chrono>
#include <cstdio>

#include "storage/scramble.h"

int main(int argc, char* argv[]) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: ango_bench FILE\n");
    return 2;
  }
  const auto start = std::chrono::steady_clock::now();
  vaxtorin::Ango(argv[1]);
  const std::chrono::duration<double, std::milli> took = std::chrono::steady_clock::now() - start;
  rusage usage{};
  getrusage(RUSAGE_SELF, &usage);
  std::printf("ango_ms=%.1f peak_rss_kib=%ld\n", took.count(), usage.ru_maxrss);
  return 0;
}
