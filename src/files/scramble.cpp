// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Vaxtorin Team
// The scramble.
#include "files/scramble.h"

#ifdef __x86_64__
#include <immintrin.h>
#endif

namespace vaxtorin {
namespace {

char Scrambled(char byte) { return static_cast<char>(static_cast<unsigned char>(byte) ^ kScrambleMask); }

#ifdef __x86_64__
// 128 bytes a round, in four registers: a large file is read at the speed of memory.
__attribute__((target("avx2"))) void ScrambleBytesAvx2(char* bytes, std::size_t size) {
  const __m256i mask = _mm256_set1_epi8(static_cast<char>(kScrambleMask));
  std::size_t i = 0;
  for (; i + 128 <= size; i += 128) {
    auto* at = reinterpret_cast<__m256i*>(bytes + i);
    const __m256i a = _mm256_loadu_si256(at);
    const __m256i b = _mm256_loadu_si256(at + 1);
    const __m256i c = _mm256_loadu_si256(at + 2);
    const __m256i d = _mm256_loadu_si256(at + 3);
    _mm256_storeu_si256(at, _mm256_xor_si256(a, mask));
    _mm256_storeu_si256(at + 1, _mm256_xor_si256(b, mask));
    _mm256_storeu_si256(at + 2, _mm256_xor_si256(c, mask));
    _mm256_storeu_si256(at + 3, _mm256_xor_si256(d, mask));
  }
  ScrambleBytesPlain(bytes + i, size - i);
}
#endif

}  // namespace

void ScrambleBytesPlain(char* bytes, std::size_t size) {
  // In chunks of a fixed size, which compilers turn into vector instructions.
  constexpr std::size_t kChunk = 32;
  std::size_t i = 0;
  for (; i + kChunk <= size; i += kChunk) {
    for (std::size_t j = 0; j < kChunk; ++j) bytes[i + j] = Scrambled(bytes[i + j]);
  }
  for (; i < size; ++i) bytes[i] = Scrambled(bytes[i]);
}

void ScrambleBytes(char* bytes, std::size_t size) {
#ifdef __x86_64__
  static const bool avx2 = __builtin_cpu_supports("avx2");
  if (avx2) {
    ScrambleBytesAvx2(bytes, size);
    return;
  }
#endif
  ScrambleBytesPlain(bytes, size);
}

}  // namespace vaxtorin
