// The INI text of the program's files: lines, section headers, "Key=Value" pairs and integers.
//
// Lines end in LF, with or without a CR before it. Of a line only its first kKeptLineBytes count
// as its text: a longer line is no line of ours, and it passes through a rewrite unchanged. Names
// match without regard to ASCII case; the first section of a name counts.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <utility>

#include "storage/scrambled_stream.h"

namespace vaxtorin {

// Room for a name, "=" and a whole value.
inline constexpr std::size_t kKeptLineBytes = 8192;
// What a read returns of a value at the most.
inline constexpr std::size_t kMaxValueBytes = 2047;

std::string_view TrimBlanks(std::string_view text);
std::string LowerAscii(std::string_view text);
// Whether scrambled bytes, once decoded, are `lower` without regard to ASCII case.
bool ScrambledEqualsIgnoringCase(std::string_view scrambled, std::string_view lower);
// "[name]" gives the section's name.
std::optional<std::string_view> SectionName(std::string_view line);
// "name=value" gives both, trimmed.
std::optional<std::pair<std::string_view, std::string_view>> KeyValue(std::string_view line);
// Decimal with an optional sign, or hexadecimal after "$", "0x" or "0X"; 32 bits.
std::optional<std::int32_t> ParseIniInteger(std::string_view text);

class LineStream;

// Where in `p[0, n)` the first LF stands whose next byte starts a line that may be a section
// header, or npos; the bytes scrambled. The stream picks the fastest way the processor has; each is
// here so that tests can hold them against the byte-by-byte one.
std::size_t FindLineFeedBeforeHeaderBytewise(const char* p, std::size_t from, std::size_t n);
std::size_t FindLineFeedBeforeHeaderSse2(const char* p, std::size_t n);
#ifdef __x86_64__
std::size_t FindLineFeedBeforeHeaderAvx2(const char* p, std::size_t n);
bool ProcessorHasAvx2();
#endif

// Where a line stands relative to the first section of one name.
enum class Place { Before, Header, Inside, After };

class SectionTracker {
 public:
  explicit SectionTracker(std::string lowerSection) : section_(std::move(lowerSection)) {}
  Place Advance(LineStream& line);

 private:
  std::string section_;
  Place place_ = Place::Before;
};

// The lines of a scrambled file, one at a time, in bounded memory. Lines are found and passed on
// in their scrambled form; a line's plain text is decoded only when it is asked for.
class LineStream {
 public:
  explicit LineStream(ScrambledReader& in) : in_(in) {}

  // Moves to the next line; false at the end. What is left of the current line is skipped.
  bool Next();
  // The current line's plain text: at most kKeptLineBytes, without its CR LF.
  std::string_view text();
  // Whether the line's first character that is no blank is '[' (cheaper than text()).
  bool MayBeSectionHeader() const;
  // The same as TrimBlanks(text()).empty(), and as KeyValue(text())->first but scrambled, read
  // without decoding the line.
  bool IsBlankLine() const;
  std::optional<std::string_view> ScrambledKey() const;
  // Whether the whole line, with its line end, has been read (at most kKeptLineBytes of it).
  bool complete() const { return complete_; }
  // What has been read of the line, scrambled.
  std::string_view raw() const { return raw_; }
  // Passes the whole current line, with its line end, to `out`.
  void CopyTo(ScrambledWriter& out);
  // Skips the current line and every following one that cannot be a section header, so that
  // Next() reads the next line that may be one; `out`, when given, gets what was skipped.
  void SkipToPossibleHeader(ScrambledWriter* out = nullptr);
  // Passes the current line and all that follows to `out`.
  void CopyRest(ScrambledWriter& out);
  // Whether the last line consumed ended in LF.
  bool lastEndedInLineFeed() const { return lastTerminated_; }

 private:
  bool Fill();
  template <typename Sink>
  void Consume(Sink sink);

  ScrambledReader& in_;
  std::string_view block_;  // scrambled
  std::string owned_;       // scrambled: the start of a line that spans blocks
  std::string_view raw_;    // scrambled: what has been read of the current line
  std::string plain_;
  bool decoded_ = false;
  bool complete_ = false;
  bool consumed_ = true;
  bool lastTerminated_ = true;
};

}  // namespace vaxtorin
