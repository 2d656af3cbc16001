// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Vaxtorin Team
// A private folder for a fuzzer's files, removed when the process ends normally.
#include <stdlib.h>

#include <filesystem>
#include <system_error>

#include "fuzz_input.h"

namespace vaxtorin::fuzz {
namespace {

std::string& Folder() {
  static std::string folder;
  return folder;
}

void RemoveFolder() {
  std::error_code ignored;
  std::filesystem::remove_all(Folder(), ignored);
}

}  // namespace

std::string ScratchFolder() {
  if (Folder().empty()) {
    std::string pattern = (std::filesystem::temp_directory_path() / "vaxtorin-fuzz-XXXXXX").string();
    if (!::mkdtemp(pattern.data())) std::abort();
    Folder() = pattern + "/";
    std::atexit(RemoveFolder);
  }
  return Folder();
}

}  // namespace vaxtorin::fuzz
