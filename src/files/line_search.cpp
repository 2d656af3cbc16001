// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Vaxtorin Team
// Passing quickly over lines that do not matter.
#include "files/line_search.h"

#include <array>
#include <atomic>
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

std::size_t FindLineFeedBeforePlain(std::string_view bytes, const LineStarts& starts) {
  for (std::size_t from = 0;;) {
    const void* found = std::memchr(bytes.data() + from, '\n', bytes.size() - from);
    if (!found) return std::string_view::npos;
    const auto at = static_cast<std::size_t>(static_cast<const char*>(found) - bytes.data());
    if (at + 1 < bytes.size() && starts.contains(bytes[at + 1])) return at;
    from = at + 1;
  }
}

#ifdef __x86_64__
bool ProcessorHasAvx2() { return __builtin_cpu_supports("avx2"); }

namespace {

// The search for a set of N starts, N known to the compiler: the starts stay in registers and the
// comparisons are unrolled.
template <std::size_t N>
__attribute__((target("avx2"))) std::size_t FindWithStarts(std::string_view bytes, const LineStarts& starts) {
  __m256i wanted[N];
  for (std::size_t k = 0; k < N; ++k) wanted[k] = _mm256_set1_epi8(starts.list()[k]);
  const char* p = bytes.data();
  const __m256i lineFeed = _mm256_set1_epi8('\n');
  std::size_t i = 0;
  // Each round compares 32 bytes with LF and the 32 bytes after each of them with the starts.
  for (; i + 33 <= bytes.size(); i += 32) {
    const __m256i here = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(p + i));
    const __m256i next = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(p + i + 1));
    __m256i start = _mm256_cmpeq_epi8(next, wanted[0]);
    for (std::size_t k = 1; k < N; ++k) start = _mm256_or_si256(start, _mm256_cmpeq_epi8(next, wanted[k]));
    const auto found = static_cast<unsigned>(_mm256_movemask_epi8(_mm256_and_si256(_mm256_cmpeq_epi8(here, lineFeed), start)));
    if (found != 0) return i + static_cast<std::size_t>(__builtin_ctz(found));
  }
  const std::size_t rest = FindLineFeedBeforePlain(bytes.substr(i), starts);
  return rest == std::string_view::npos ? rest : i + rest;
}

template <std::size_t... N>
constexpr auto SearchesBySize(std::index_sequence<N...>) {
  return std::array<std::size_t (*)(std::string_view, const LineStarts&), sizeof...(N)>{&FindWithStarts<N + 1>...};
}

// The searches for 1 to kMaxVectorStarts starts.
constexpr auto kSearches = SearchesBySize(std::make_index_sequence<kMaxVectorStarts>());

}  // namespace

std::size_t FindLineFeedBeforeAvx2(std::string_view bytes, const LineStarts& starts) {
  const std::size_t count = starts.list().size();
  if (count == 0 || count > kMaxVectorStarts) return FindLineFeedBeforePlain(bytes, starts);
  return kSearches[count - 1](bytes, starts);
}
#endif

std::size_t FindLineFeedBefore(std::string_view bytes, const LineStarts& starts) {
#ifdef __x86_64__
  static const bool avx2 = ProcessorHasAvx2();
  if (avx2 && !plainOnly.load(std::memory_order_relaxed)) return FindLineFeedBeforeAvx2(bytes, starts);
#endif
  return FindLineFeedBeforePlain(bytes, starts);
}

}  // namespace vaxtorin
