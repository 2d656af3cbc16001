// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Vaxtorin Team
// The scramble.
#include "files/scramble.h"

namespace vaxtorin {
namespace {

char Scrambled(char byte) { return static_cast<char>(static_cast<unsigned char>(byte) ^ kScrambleMask); }

}  // namespace

void ScrambleBytes(char* bytes, std::size_t size) {
  // In chunks of a fixed size, which compilers turn into vector instructions.
  constexpr std::size_t kChunk = 32;
  std::size_t i = 0;
  for (; i + kChunk <= size; i += kChunk) {
    for (std::size_t j = 0; j < kChunk; ++j) bytes[i + j] = Scrambled(bytes[i + j]);
  }
  for (; i < size; ++i) bytes[i] = Scrambled(bytes[i]);
}

}  // namespace vaxtorin
