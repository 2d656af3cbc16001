// Passing quickly over lines that cannot be a section header.
#include "storage/line_search.h"

#include <atomic>
#include <cstring>

#ifdef __x86_64__
#include <immintrin.h>
#endif

namespace vaxtorin {
namespace {

// Finds the first LF whose next byte may start a header, with a vector search or a memchr search
// that give the same position. FindLineFeedBeforeHeader picks between them on each call: the
// processor is asked once, the flag below is read anew. The vector search leaves its last bytes to
// the plain one.
std::atomic<bool> plainOnly{false};

}  // namespace

void UsePlainLineSearch(bool plain) { plainOnly = plain; }

std::size_t FindLineFeedBeforeHeaderPlain(std::string_view bytes) {
  for (std::size_t from = 0;;) {
    const void* found = std::memchr(bytes.data() + from, '\n', bytes.size() - from);
    if (!found) return std::string_view::npos;
    const auto at = static_cast<std::size_t>(static_cast<const char*>(found) - bytes.data());
    // An LF that is the last byte has no next byte and is passed over, so "a\n" gives npos.
    if (at + 1 < bytes.size() && MayStartHeader(bytes[at + 1])) return at;
    from = at + 1;
  }
}

#ifdef __x86_64__
bool ProcessorHasAvx2() { return __builtin_cpu_supports("avx2"); }

__attribute__((target("avx2"))) std::size_t FindLineFeedBeforeHeaderAvx2(std::string_view bytes) {
  const char* p = bytes.data();
  const __m256i lineFeed = _mm256_set1_epi8('\n');
  const __m256i bracket = _mm256_set1_epi8('[');
  const __m256i space = _mm256_set1_epi8(' ');
  const __m256i tab = _mm256_set1_epi8('\t');
  std::size_t i = 0;
  // Each round compares 32 bytes with LF and the 32 bytes after each of them with what may start a header.
  for (; i + 33 <= bytes.size(); i += 32) {
    const __m256i here = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(p + i));
    // Reads up to byte i + 32, which is why a round needs 33 bytes left, not 32.
    const __m256i next = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(p + i + 1));
    const __m256i starts = _mm256_or_si256(
        _mm256_or_si256(_mm256_cmpeq_epi8(next, bracket), _mm256_cmpeq_epi8(next, space)), _mm256_cmpeq_epi8(next, tab));
    // Bit k stands for an LF at i + k with a fitting byte at i + k + 1, so the lowest set bit is
    // the first match.
    const auto found = static_cast<unsigned>(_mm256_movemask_epi8(_mm256_and_si256(_mm256_cmpeq_epi8(here, lineFeed), starts)));
    if (found != 0) return i + static_cast<std::size_t>(__builtin_ctz(found));
  }
  // With 40 bytes, one round covers 0 to 31 and the tail starts at 32; a match at 3 there becomes
  // 35. npos must not be shifted.
  const std::size_t rest = FindLineFeedBeforeHeaderPlain(bytes.substr(i));
  return rest == std::string_view::npos ? rest : i + rest;
}
#endif

std::size_t FindLineFeedBeforeHeader(std::string_view bytes) {
#ifdef __x86_64__
  static const bool avx2 = ProcessorHasAvx2();
  if (avx2 && !plainOnly.load(std::memory_order_relaxed)) return FindLineFeedBeforeHeaderAvx2(bytes);
#endif
  return FindLineFeedBeforeHeaderPlain(bytes);
}

}  // namespace vaxtorin
