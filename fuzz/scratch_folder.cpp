// A private folder for a fuzzer's files.
#include <stdlib.h>

#include <filesystem>

#include "fuzz_input.h"

namespace vaxtorin::fuzz {

std::string ScratchFolder() {
  static const std::string folder = [] {
    std::string pattern = (std::filesystem::temp_directory_path() / "vaxtorin-fuzz-XXXXXX").string();
    if (!::mkdtemp(pattern.data())) std::abort();
    return pattern + "/";
  }();
  return folder;
}

}  // namespace vaxtorin::fuzz
