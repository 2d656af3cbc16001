// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Vaxtorin Team
// The end of what a command-line answer wrote to standard output.
#include "base/standard_output.h"

#include <cerrno>
#include <cstdio>
#include <cstring>

namespace vaxtorin {

bool FinishStandardOutput(const char* program) {
  errno = 0;
  const bool flushed = std::fflush(stdout) == 0;
  const int error = errno;
  if (flushed && !std::ferror(stdout)) return true;
  std::fprintf(stderr, "%s: 標準出力に書き込めません（%s）\n", program,
               error != 0 ? std::strerror(error) : "書き込みエラー");
  return false;
}

}  // namespace vaxtorin
