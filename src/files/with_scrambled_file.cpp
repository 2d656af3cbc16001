// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Vaxtorin Team
// Every read or write of a scrambled file.
#include "files/with_scrambled_file.h"

#include <exception>

namespace vaxtorin {

void WithScrambledFile(const FileLocation& location, const std::function<void(IniFile&)>& block,
                       const std::function<void()>& cleanup, FileSystem& fs) {
  IniFile file(location, fs);
  file.CheckReadable();
  std::exception_ptr firstError;
  try {
    block(file);
  } catch (...) {
    firstError = std::current_exception();
  }
  try {
    file.Flush();
    if (cleanup) cleanup();
  } catch (...) {
    if (!firstError) firstError = std::current_exception();
  }
  if (firstError) std::rethrow_exception(firstError);
}

}  // namespace vaxtorin
