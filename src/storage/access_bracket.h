// Every read or write of a scrambled file: unscramble, work through an INI reader/writer, scramble again.
#pragma once

#include <functional>
#include <string>

#include "storage/ini_file.h"

namespace vaxtorin {

// The section every key of the program's files lives in.
inline constexpr const char* kSection = "Vaxtorin";

// Unscrambles `path`, runs `block` on a reader/writer of it, then, whether the block ended normally
// or by an error, frees the reader/writer and scrambles the file again, and after that runs
// `cleanup` (when given). An error of the first unscramble ends everything at once. The first
// error raised reaches the caller; a failed re-scramble skips `cleanup`.
void WithScrambledFile(const std::string& path, const std::function<void(IniFile&)>& block,
                       const std::function<void()>& cleanup = {});

}  // namespace vaxtorin
