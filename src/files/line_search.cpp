// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Vaxtorin Team
// Passing quickly over lines that do not matter.
#include "files/line_search.h"

#include <array>
#include <atomic>
#include <cstdint>
#include <cstring>
#include <utility>

#ifdef __x86_64__
#include <immintrin.h>
#endif

namespace vaxtorin {
namespace {

std::atomic<bool> plainOnly{false};

#ifdef __x86_64__
// More starts than this are looked for the plain way.
constexpr std::size_t kMaxVectorStarts = 16;
#endif

}  // namespace

const LineStarts& HeaderStarts() {
  static const LineStarts starts("[ \t");
  return starts;
}

void UsePlainLineSearch(bool plain) { plainOnly = plain; }

namespace {

std::size_t FindBeforePlain(std::string_view bytes, char lineFeed, const LineStarts& starts) {
  for (std::size_t from = 0;;) {
    const void* found = std::memchr(bytes.data() + from, lineFeed, bytes.size() - from);
    if (!found) return std::string_view::npos;
    const auto at = static_cast<std::size_t>(static_cast<const char*>(found) - bytes.data());
    if (at + 1 < bytes.size() && starts.contains(bytes[at + 1])) return at;
    from = at + 1;
  }
}

}  // namespace

std::size_t FindLineFeedBeforePlain(std::string_view bytes, const LineStarts& starts) {
  return FindBeforePlain(bytes, '\n', starts);
}

#ifdef __x86_64__
bool ProcessorHasAvx2() { return __builtin_cpu_supports("avx2"); }

namespace {

// Which of the LFs found among the 32 bytes at `at` a byte of the starts follows, as bits.
template <std::size_t N>
__attribute__((target("avx2"))) unsigned LineFeedsBeforeStarts(const char* at, __m256i lineFeeds, const __m256i* wanted) {
  const __m256i next = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(at + 1));
  __m256i start = _mm256_cmpeq_epi8(next, wanted[0]);
  for (std::size_t k = 1; k < N; ++k) start = _mm256_or_si256(start, _mm256_cmpeq_epi8(next, wanted[k]));
  return static_cast<unsigned>(_mm256_movemask_epi8(_mm256_and_si256(lineFeeds, start)));
}

// The search for a set of N starts, N known to the compiler: the starts stay in registers and the
// comparisons are unrolled.
template <std::size_t N>
__attribute__((target("avx2"))) std::size_t FindWithStarts(std::string_view bytes, char lineFeedByte, const LineStarts& starts) {
  __m256i wanted[N];
  for (std::size_t k = 0; k < N; ++k) wanted[k] = _mm256_set1_epi8(starts.list()[k]);
  const char* p = bytes.data();
  const __m256i lineFeed = _mm256_set1_epi8(lineFeedByte);
  std::size_t i = 0;
  // Each round compares 64 bytes with LF and the byte after each with the starts, without a branch
  // on what it finds until the end of the round.
  for (; i + 65 <= bytes.size(); i += 64) {
    const __m256i low = _mm256_cmpeq_epi8(_mm256_loadu_si256(reinterpret_cast<const __m256i*>(p + i)), lineFeed);
    const __m256i high = _mm256_cmpeq_epi8(_mm256_loadu_si256(reinterpret_cast<const __m256i*>(p + i + 32)), lineFeed);
    const std::uint64_t found = LineFeedsBeforeStarts<N>(p + i, low, wanted) |
                                std::uint64_t{LineFeedsBeforeStarts<N>(p + i + 32, high, wanted)} << 32;
    if (found != 0) return i + static_cast<std::size_t>(__builtin_ctzll(found));
  }
  // Then 32 bytes a round, as long as 33 are left.
  for (; i + 33 <= bytes.size(); i += 32) {
    const __m256i here = _mm256_cmpeq_epi8(_mm256_loadu_si256(reinterpret_cast<const __m256i*>(p + i)), lineFeed);
    if (const unsigned first = LineFeedsBeforeStarts<N>(p + i, here, wanted); first != 0) return i + static_cast<std::size_t>(__builtin_ctz(first));
  }
  const std::size_t rest = FindBeforePlain(bytes.substr(i), lineFeedByte, starts);
  return rest == std::string_view::npos ? rest : i + rest;
}

template <std::size_t... N>
constexpr auto SearchesBySize(std::index_sequence<N...>) {
  return std::array<std::size_t (*)(std::string_view, char, const LineStarts&), sizeof...(N)>{&FindWithStarts<N + 1>...};
}

// The searches for 1 to kMaxVectorStarts starts.
constexpr auto kSearches = SearchesBySize(std::make_index_sequence<kMaxVectorStarts>());

}  // namespace

std::size_t FindLineFeedBeforeAvx2(std::string_view bytes, const LineStarts& starts) {
  const std::size_t count = starts.list().size();
  if (count == 0 || count > kMaxVectorStarts) return FindLineFeedBeforePlain(bytes, starts);
  return kSearches[count - 1](bytes, '\n', starts);
}
#endif

namespace {

// The way of this processor, unless the plain way is asked for.
std::size_t FindBefore(std::string_view bytes, char lineFeed, const LineStarts& starts) {
#ifdef __x86_64__
  static const bool avx2 = ProcessorHasAvx2();
  const std::size_t count = starts.list().size();
  if (avx2 && !plainOnly.load(std::memory_order_relaxed) && count > 0 && count <= kMaxVectorStarts) {
    return kSearches[count - 1](bytes, lineFeed, starts);
  }
#endif
  return FindBeforePlain(bytes, lineFeed, starts);
}

}  // namespace

std::size_t FindLineFeedBefore(std::string_view bytes, const LineStarts& starts) { return FindBefore(bytes, '\n', starts); }

std::size_t FindLineFeedBeforeMasked(std::string_view bytes, const LineStarts& starts, unsigned char mask) {
  LineStarts masked;
  for (const char c : starts.list()) masked.Add(static_cast<char>(static_cast<unsigned char>(c) ^ mask));
  return FindBefore(bytes, static_cast<char>('\n' ^ mask), masked);
}

}  // namespace vaxtorin
