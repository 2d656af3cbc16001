// The INI text of the program's files.
#include "storage/ini_text.h"

#include <algorithm>
#include <cstring>
#include <limits>

#include "storage/scramble.h"

#ifdef __x86_64__
#include <immintrin.h>
#endif

namespace vaxtorin {
namespace {

bool IsBlank(char c) { return c == ' ' || c == '\t'; }

}  // namespace

// The result is a view into `text`, so it lives only as long as the caller's bytes.
std::string_view TrimBlanks(std::string_view text) {
  while (!text.empty() && IsBlank(text.front())) text.remove_prefix(1);
  while (!text.empty() && IsBlank(text.back())) text.remove_suffix(1);
  return text;
}

std::string LowerAscii(std::string_view text) {
  std::string lower(text);
  // Folds byte by byte and not by locale: 'Q' (81) becomes 'q' (113), while bytes from 0x80 up
  // stay as they are.
  std::transform(lower.begin(), lower.end(), lower.begin(),
                 [](unsigned char c) { return static_cast<char>(c >= 'A' && c <= 'Z' ? c + 32 : c); });
  return lower;
}

// Decodes each byte on the fly, so no copy of the line is made. `lower` must already be in lower
// case, as only the scrambled side is folded; the size test comes first because std::equal does
// not check the end of `lower`.
bool ScrambledEqualsIgnoringCase(std::string_view scrambled, std::string_view lower) {
  const auto plainLower = [](char c) {
    const auto plain = static_cast<unsigned char>(static_cast<unsigned char>(c) ^ kScrambleMask);
    return static_cast<char>(plain >= 'A' && plain <= 'Z' ? plain + 32 : plain);
  };
  return scrambled.size() == lower.size() &&
         std::equal(scrambled.begin(), scrambled.end(), lower.begin(), [&](char x, char y) { return plainLower(x) == y; });
}

std::optional<std::string_view> SectionName(std::string_view line) {
  line = TrimBlanks(line);
  if (line.empty() || line.front() != '[') return std::nullopt;
  line.remove_prefix(1);
  // Without a closing bracket find gives npos and the rest of the line is the name: "[Main" and "[
  // Main ] x" both give "Main".
  return TrimBlanks(line.substr(0, line.find(']')));
}

std::optional<std::pair<std::string_view, std::string_view>> KeyValue(std::string_view line) {
  // The first "=" divides the line, so "a = b=c" gives "a" and "b=c", and "=x" gives an empty
  // name.
  const auto equals = line.find('=');
  if (equals == std::string_view::npos) return std::nullopt;
  return std::pair{TrimBlanks(line.substr(0, equals)), TrimBlanks(line.substr(equals + 1))};
}

std::optional<std::int32_t> ParseIniInteger(std::string_view text) {
  std::string_view rest = text;
  bool negative = false;
  // The sign stands before the base prefix: "-$10" is -16, while "$-10" is refused at its '-'.
  if (!rest.empty() && (rest.front() == '+' || rest.front() == '-')) {
    negative = rest.front() == '-';
    rest.remove_prefix(1);
  }
  int base = 10;
  if (rest.starts_with('$')) {
    base = 16;
    rest.remove_prefix(1);
  } else if (rest.starts_with("0x") || rest.starts_with("0X")) {
    base = 16;
    rest.remove_prefix(2);
  }
  // Refuses input with no digits at all, such as "", "-" or "$".
  if (rest.empty()) return std::nullopt;
  std::uint64_t value = 0;
  for (char c : rest) {
    int digit = -1;
    if (c >= '0' && c <= '9') digit = c - '0';
    else if (base == 16 && c >= 'a' && c <= 'f') digit = c - 'a' + 10;
    else if (base == 16 && c >= 'A' && c <= 'F') digit = c - 'A' + 10;
    // One foreign character, a blank included, refuses the whole text; there is no partial result
    // such as 12 for "12x".
    if (digit < 0) return std::nullopt;
    value = value * static_cast<std::uint64_t>(base) + static_cast<std::uint64_t>(digit);
    // Tested after each digit, so `value` is at most 0xFFFFFFFF before the next multiplication and
    // the 64-bit arithmetic cannot overflow, however many digits follow.
    if (value > 0xFFFFFFFFULL) return std::nullopt;
  }
  if (base == 16) {
    // Eight hexadecimal digits are a 32-bit pattern: $FFFFFFFF is -1.
    const auto pattern = static_cast<std::uint32_t>(value);
    // Negation is done on the unsigned pattern, where wrapping is defined: "-$1" gives 0xFFFFFFFF,
    // which is -1.
    const auto signedValue = static_cast<std::int32_t>(negative ? 0U - pattern : pattern);
    return signedValue;
  }
  // Decimal numbers are range-checked in 64 bits, so -2147483648 is accepted, while 2147483648 is
  // refused although $80000000 is taken as a pattern.
  const std::int64_t signedValue = negative ? -static_cast<std::int64_t>(value) : static_cast<std::int64_t>(value);
  if (signedValue < std::numeric_limits<std::int32_t>::min() || signedValue > std::numeric_limits<std::int32_t>::max()) {
    return std::nullopt;
  }
  return static_cast<std::int32_t>(signedValue);
}

// Must see the lines in file order. For "main", the lines "[main]", "a=1", "[other]" give Header,
// Inside, After, and After is final. Lines of other sections ahead of it stay Before.
Place SectionTracker::Advance(LineStream& line) {
  if (place_ == Place::After) return place_;
  if (line.MayBeSectionHeader()) {
    if (const auto name = SectionName(line.text())) {
      if (place_ == Place::Before && LowerAscii(*name) == section_) place_ = Place::Header;
      else if (place_ != Place::Before) place_ = Place::After;
      return place_;
    }
  }
  if (place_ == Place::Header) place_ = Place::Inside;
  return place_;
}

namespace {

// The constants are scrambled at compile time, so searches compare the file's bytes directly
// without decoding them.
constexpr char kScrambled(char plain) { return static_cast<char>(static_cast<unsigned char>(plain) ^ kScrambleMask); }
constexpr char kScrambledLineFeed = kScrambled('\n');

const char* FindLineFeed(std::string_view bytes, std::size_t limit) {
  return static_cast<const char*>(std::memchr(bytes.data(), kScrambledLineFeed, std::min(bytes.size(), limit)));
}

// A line that starts with one of these may be a section header: "[", or blanks before it.
bool MayStartHeader(char scrambled) {
  return scrambled == kScrambled('[') || scrambled == kScrambled(' ') || scrambled == kScrambled('\t');
}

}  // namespace

std::size_t FindLineFeedBeforeHeaderBytewise(const char* p, std::size_t from, std::size_t n) {
  // Stops one short of the end because the byte after the LF must be looked at. An LF that is the
  // very last byte is therefore not reported, and the caller has to remember it.
  for (std::size_t i = from; i + 1 < n; ++i) {
    if (p[i] == kScrambledLineFeed && MayStartHeader(p[i + 1])) return i;
  }
  return std::string_view::npos;
}

#ifdef __x86_64__
bool ProcessorHasAvx2() { return __builtin_cpu_supports("avx2"); }

__attribute__((target("avx2"))) std::size_t FindLineFeedBeforeHeaderAvx2(const char* p, std::size_t n) {
  const __m256i lineFeed = _mm256_set1_epi8(kScrambledLineFeed);
  const __m256i bracket = _mm256_set1_epi8(kScrambled('['));
  const __m256i space = _mm256_set1_epi8(kScrambled(' '));
  const __m256i tab = _mm256_set1_epi8(kScrambled('\t'));
  std::size_t i = 0;
  // `next` is loaded one byte further on, so a round reads 33 bytes, p[i] to p[i + 32]; a looser
  // bound would read past the end.
  for (; i + 33 <= n; i += 32) {
    const __m256i here = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(p + i));
    const __m256i next = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(p + i + 1));
    const __m256i starts = _mm256_or_si256(
        _mm256_or_si256(_mm256_cmpeq_epi8(next, bracket), _mm256_cmpeq_epi8(next, space)), _mm256_cmpeq_epi8(next, tab));
    const auto found = static_cast<unsigned>(_mm256_movemask_epi8(_mm256_and_si256(_mm256_cmpeq_epi8(here, lineFeed), starts)));
    // Bit k stands for an LF at i + k followed by a possible header start, and the lowest set bit
    // is the first match: i = 32 with bit 5 gives 37.
    if (found != 0) return i + static_cast<std::size_t>(__builtin_ctz(found));
  }
  // Finishes the tail that is too short for a full round, starting where the vector loop stopped.
  return FindLineFeedBeforeHeaderBytewise(p, i, n);
}
#endif

std::size_t FindLineFeedBeforeHeaderSse2(const char* p, std::size_t n) {
  std::size_t i = 0;
#ifdef __SSE2__
  const __m128i lineFeed = _mm_set1_epi8(kScrambledLineFeed);
  const __m128i bracket = _mm_set1_epi8(kScrambled('['));
  const __m128i space = _mm_set1_epi8(kScrambled(' '));
  const __m128i tab = _mm_set1_epi8(kScrambled('\t'));
  // The same scheme with 16 positions, hence 17 readable bytes. Without SSE2 `i` stays 0 and the
  // bytewise search covers everything.
  for (; i + 17 <= n; i += 16) {
    const __m128i here = _mm_loadu_si128(reinterpret_cast<const __m128i*>(p + i));
    const __m128i next = _mm_loadu_si128(reinterpret_cast<const __m128i*>(p + i + 1));
    const __m128i starts = _mm_or_si128(_mm_or_si128(_mm_cmpeq_epi8(next, bracket), _mm_cmpeq_epi8(next, space)),
                                        _mm_cmpeq_epi8(next, tab));
    const int found = _mm_movemask_epi8(_mm_and_si128(_mm_cmpeq_epi8(here, lineFeed), starts));
    if (found != 0) return i + static_cast<std::size_t>(__builtin_ctz(static_cast<unsigned>(found)));
  }
#endif
  return FindLineFeedBeforeHeaderBytewise(p, i, n);
}

namespace {

// The index of the first LF in `bytes` that the next byte of `bytes` shows to start a line that may
// be a header, or npos. Most lines of a file that is not ours are passed over without looking at
// them one by one: 32 bytes at a time with AVX2, 16 with SSE2.
std::size_t FindLineFeedBeforeHeader(std::string_view bytes) {
#ifdef __x86_64__
  // The processor is asked once; later calls reuse the answer.
  static const bool avx2 = ProcessorHasAvx2();
  if (avx2) return FindLineFeedBeforeHeaderAvx2(bytes.data(), bytes.size());
#endif
  return FindLineFeedBeforeHeaderSse2(bytes.data(), bytes.size());
}

}  // namespace

bool LineStream::Fill() {
  // A new block is fetched only when the old one is used up. False means that no more bytes came,
  // so a caller that must tell the end from a read error asks the reader.
  if (!block_.empty()) return true;
  block_ = in_.NextBlock();
  return !block_.empty();
}

bool LineStream::Next() {
  // Drops the unread remainder of a long line, so that reading resumes at a line start. After a
  // copy or skip the line is already consumed and nothing is lost here.
  if (!consumed_) Consume([](std::string_view) {});
  owned_.clear();
  decoded_ = false;
  if (!Fill()) return false;
  consumed_ = false;
  // A line is read up to its LF, or up to kKeptLineBytes when it is longer.
  if (const char* lineFeed = FindLineFeed(block_, kKeptLineBytes)) {
    raw_ = block_.substr(0, static_cast<std::size_t>(lineFeed - block_.data()) + 1);  // within the block: no copy
    block_.remove_prefix(raw_.size());
    complete_ = true;
  } else {
    complete_ = false;
    // Collects a line that crosses blocks: "Key=1" at the end of one and "2\r\n" at the start of
    // the next become "Key=12\r\n". It ends at the LF, at kKeptLineBytes or at the end of the
    // file; only the first sets complete_.
    while (owned_.size() < kKeptLineBytes && Fill()) {
      const char* found = FindLineFeed(block_, kKeptLineBytes - owned_.size());
      const std::size_t take = found ? static_cast<std::size_t>(found - block_.data()) + 1
                                     : std::min(block_.size(), kKeptLineBytes - owned_.size());
      owned_.append(block_.substr(0, take));
      block_.remove_prefix(take);
      if (found) {
        complete_ = true;
        break;
      }
    }
    // A view into owned_, which must therefore stay untouched until the next call of Next().
    raw_ = owned_;
  }
  if (complete_) lastTerminated_ = true;
  return true;
}

bool LineStream::MayBeSectionHeader() const {
  for (char c : raw_) {
    // The first byte that is no blank decides, so the rest of the line is not examined.
    if (c != kScrambled(' ') && c != kScrambled('\t')) return c == kScrambled('[');
  }
  return false;
}

namespace {

bool IsScrambledBlank(char c) { return c == kScrambled(' ') || c == kScrambled('\t'); }

}  // namespace

bool LineStream::IsBlankLine() const {
  std::string_view rest = raw_;
  if (complete_) rest.remove_suffix(1);
  // A CR counts as part of the line end only before the LF or the end of the file. In a line cut
  // off at kKeptLineBytes the last byte is mid-line and stays; text() follows the same rule.
  if ((complete_ || rest.size() < kKeptLineBytes) && !rest.empty() && rest.back() == kScrambled('\r')) rest.remove_suffix(1);
  return std::all_of(rest.begin(), rest.end(), IsScrambledBlank);
}

// The result points into raw_ and is good until the next line is read. As in KeyValue, the first
// "=" divides the line and blanks around the name are trimmed.
std::optional<std::string_view> LineStream::ScrambledKey() const {
  std::string_view key = raw_;
  const auto equals = key.find(kScrambled('='));
  if (equals == std::string_view::npos) return std::nullopt;
  key = key.substr(0, equals);
  while (!key.empty() && IsScrambledBlank(key.front())) key.remove_prefix(1);
  while (!key.empty() && IsScrambledBlank(key.back())) key.remove_suffix(1);
  return key;
}

std::string_view LineStream::text() {
  if (!decoded_) {
    // Decoding works on a copy, so raw_ stays scrambled and can still be passed on unchanged after
    // text() was called.
    plain_.assign(raw_);
    ScrambleBytes(plain_.data(), plain_.size());
    if (complete_) plain_.pop_back();
    // A CR before the line end, or before the end of the file, is no part of the text.
    if ((complete_ || plain_.size() < kKeptLineBytes) && !plain_.empty() && plain_.back() == '\r') plain_.pop_back();
    decoded_ = true;
  }
  return plain_;
}

// Hands the whole line to `sink` in order: first what Next() kept, then, for an incomplete line,
// piece after piece up to its LF. Long lines thus pass through without being held in memory.
template <typename Sink>
void LineStream::Consume(Sink sink) {
  consumed_ = true;
  sink(raw_);
  if (complete_) return;
  // Assumed until an LF turns up, so a last line without one is reported as unterminated.
  lastTerminated_ = false;
  while (Fill()) {
    const char* found = FindLineFeed(block_, block_.size());
    const std::size_t take = found ? static_cast<std::size_t>(found - block_.data()) + 1 : block_.size();
    sink(block_.substr(0, take));
    block_.remove_prefix(take);
    if (found) {
      lastTerminated_ = true;
      return;
    }
  }
}

void LineStream::CopyTo(ScrambledWriter& out) {
  Consume([&out](std::string_view scrambled) { out.AppendScrambled(scrambled); });
}

void LineStream::SkipToPossibleHeader(ScrambledWriter* out) {
  const auto pass = [out](std::string_view scrambled) {
    if (out) out->AppendScrambled(scrambled);
  };
  // A line already consumed was passed on before, and doing it again would duplicate it in the
  // output.
  if (!consumed_) Consume(pass);
  bool atLineStart = true;
  while (Fill()) {
    // Covers the LF that ended the previous block, which the search could not judge without its
    // next byte. The header start stays in block_ for Next().
    if (atLineStart && MayStartHeader(block_.front())) return;
    if (const std::size_t at = FindLineFeedBeforeHeader(block_); at != std::string_view::npos) {
      // Passes everything through the LF itself; the possible header begins at at + 1 and is left
      // unread.
      pass(block_.substr(0, at + 1));
      block_.remove_prefix(at + 1);
      lastTerminated_ = true;
      return;
    }
    // Fill() returned true, so the block is not empty and back() is valid.
    atLineStart = lastTerminated_ = block_.back() == kScrambledLineFeed;
    pass(block_);
    block_ = {};
  }
}

void LineStream::CopyRest(ScrambledWriter& out) {
  if (!consumed_) CopyTo(out);
  while (Fill()) {
    // Whole blocks go out without a search for lines; their last byte is enough to keep
    // lastEndedInLineFeed() right.
    lastTerminated_ = block_.back() == kScrambledLineFeed;
    out.AppendScrambled(block_);
    block_ = {};
  }
}

}  // namespace vaxtorin
