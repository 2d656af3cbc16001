// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Vaxtorin Team
// The INI text of the program's files.
#include "files/ini_syntax.h"

#include <algorithm>
#include <cstring>
#include <limits>

#include "files/line_search.h"

namespace vaxtorin {
namespace {

// Bytes outside 'A' to 'Z' come back unchanged, whatever the process's locale.
char LowerAsciiChar(char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c + ('a' - 'A')) : c; }

// A line is read up to its LF, or this far when it is longer: its kept text, a CR and the LF.
constexpr std::size_t kReadLineBytes = kKeptLineBytes + 2;

// Null when no LF lies within the first `limit` bytes, even if one follows later.
const char* FindLineFeed(std::string_view bytes, std::size_t limit) {
  return static_cast<const char*>(std::memchr(bytes.data(), '\n', std::min(bytes.size(), limit)));
}

}  // namespace

std::string LowerAscii(std::string_view text) {
  std::string lower(text);
  std::transform(lower.begin(), lower.end(), lower.begin(), LowerAsciiChar);
  return lower;
}

// Texts of different length are unequal; neither is read past its end.
bool EqualsIgnoringCase(std::string_view a, std::string_view b) {
  return std::equal(a.begin(), a.end(), b.begin(), b.end(),
                    [](char x, char y) { return LowerAsciiChar(x) == LowerAsciiChar(y); });
}

std::optional<std::string_view> SectionName(std::string_view line) {
  const std::size_t start = line.find_first_not_of(" \t");
  if (start == std::string_view::npos || line[start] != '[') return std::nullopt;
  line.remove_prefix(start + 1);
  // Without a ']' the name runs to the end of the line: "[Main" and " [ Main ] x" both give
  // "Main". "[]" gives an empty name, which is still a header.
  return TrimBlanks(line.substr(0, line.find(']')));
}

std::optional<std::string_view> KeyName(std::string_view line) {
  const auto equals = line.find('=');
  if (equals == std::string_view::npos) return std::nullopt;
  return TrimBlanks(line.substr(0, equals));
}

std::optional<std::pair<std::string_view, std::string_view>> KeyValue(std::string_view line) {
  const auto equals = line.find('=');
  if (equals == std::string_view::npos) return std::nullopt;
  // Only the first '=' divides the line: "a = b = c" gives "a" and "b = c". A line "=x" has an
  // empty name and is still a key's line.
  return std::pair{TrimBlanks(line.substr(0, equals)), TrimBlanks(line.substr(equals + 1))};
}

std::optional<std::int32_t> ParseIniInteger(std::string_view text) {
  std::string_view rest = text;
  bool negative = false;
  // The sign comes before the base prefix: "-$10" is -16, while "$-10" is no number.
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
  // A sign or a prefix alone, such as "-" or "0x", is no number.
  if (rest.empty()) return std::nullopt;
  std::uint64_t value = 0;
  for (char c : rest) {
    int digit = -1;
    if (c >= '0' && c <= '9') digit = c - '0';
    else if (base == 16 && c >= 'a' && c <= 'f') digit = c - 'a' + 10;
    else if (base == 16 && c >= 'A' && c <= 'F') digit = c - 'A' + 10;
    if (digit < 0) return std::nullopt;
    value = value * static_cast<std::uint64_t>(base) + static_cast<std::uint64_t>(digit);
    // Checked after each digit, so `value` is at most 32 bits wide before the next step and the
    // 64-bit product cannot overflow, however long the text is.
    if (value > 0xFFFFFFFFULL) return std::nullopt;
  }
  if (base == 16) {
    // Eight hexadecimal digits are a 32-bit pattern: $FFFFFFFF is -1.
    const auto pattern = static_cast<std::uint32_t>(value);
    // The negation is done unsigned, where it wraps by definition: "-$1" gives the pattern
    // FFFFFFFF, which is -1.
    return static_cast<std::int32_t>(negative ? 0U - pattern : pattern);
  }
  // 64 bits hold either sign of the largest value let through above, so the range is checked after
  // the sign is applied: -2147483648 passes and 2147483648 does not.
  const std::int64_t signedValue = negative ? -static_cast<std::int64_t>(value) : static_cast<std::int64_t>(value);
  if (signedValue < std::numeric_limits<std::int32_t>::min() || signedValue > std::numeric_limits<std::int32_t>::max()) {
    return std::nullopt;
  }
  return static_cast<std::int32_t>(signedValue);
}

void EndLastLine(ByteSink& out) {
  // A last byte of -1 stands for an output with nothing in it, which gets no line end, so a new
  // file does not begin with a blank line.
  const int last = out.lastByte();
  if (last == '\r') out.Append("\n");
  else if (last != -1 && last != '\n') out.Append("\r\n");
}

bool LineReader::Fill() {
  // A new block is fetched only when the old one is used up, as fetching replaces `block_`. An
  // empty block is the end of the text.
  if (block_.empty()) block_ = in_.NextBlock();
  return !block_.empty();
}

bool LineReader::Next() {
  // A line nobody passed on may have an unread rest past the limit; it is dropped here so that
  // reading resumes at a line's start. Views from text() do not outlast this call.
  if (!consumed_) Consume([](std::string_view) {});
  owned_.clear();
  if (!Fill()) return false;
  consumed_ = false;
  if (const char* lineFeed = FindLineFeed(block_, kReadLineBytes)) {
    raw_ = block_.substr(0, static_cast<std::size_t>(lineFeed - block_.data()) + 1);  // within the block: no copy
    block_.remove_prefix(raw_.size());
    lineFeed_ = true;
  } else {
    lineFeed_ = false;
    // Gathers a line that spans blocks, up to the limit: with blocks "ab" and "c\nd", `owned_`
    // becomes "abc\n" and "d" stays for the next line. A longer line stops at the limit with
    // `lineFeed_` false, and its rest is left for Consume.
    while (owned_.size() < kReadLineBytes && Fill()) {
      const char* found = FindLineFeed(block_, kReadLineBytes - owned_.size());
      const std::size_t take = found ? static_cast<std::size_t>(found - block_.data()) + 1
                                     : std::min(block_.size(), kReadLineBytes - owned_.size());
      owned_.append(block_.substr(0, take));
      block_.remove_prefix(take);
      if (found) {
        lineFeed_ = true;
        break;
      }
    }
    // Set only after the loop, because appending may move the string's bytes.
    raw_ = owned_;
  }
  // The whole line is here when it ends in LF, or at the end of the file before the read limit.
  const bool whole = lineFeed_ || raw_.size() < kReadLineBytes;
  std::string_view content = raw_;
  if (lineFeed_) content.remove_suffix(1);
  if (whole && content.ends_with('\r')) content.remove_suffix(1);
  text_ = content.substr(0, kKeptLineBytes);
  return true;
}

template <typename Sink>
void LineReader::Consume(Sink sink) {
  // Hands the line to `sink` in pieces: first what Next() read, then, if no LF was reached, the
  // rest up to the LF or the end of the text. The flag keeps Next() from passing over another line
  // as if it were this one's rest.
  consumed_ = true;
  sink(raw_);
  if (lineFeed_) return;
  while (Fill()) {
    const char* found = FindLineFeed(block_, block_.size());
    const std::size_t take = found ? static_cast<std::size_t>(found - block_.data()) + 1 : block_.size();
    sink(block_.substr(0, take));
    block_.remove_prefix(take);
    if (found) return;
  }
}

void LineReader::PassTo(ByteSink& out) {
  Consume([&out](std::string_view bytes) { out.Append(bytes); });
}

void LineReader::PassTo(std::string& out) {
  Consume([&out](std::string_view bytes) { out.append(bytes); });
}

void LineReader::SkipToLineStartingWith(const LineStarts& starts, ByteSink* out) {
  const auto pass = [out](std::string_view bytes) {
    if (out) out->Append(bytes);
  };
  // Afterwards the reader stands at the start of a line, which is why `atLineStart` begins as
  // true.
  if (!consumed_) Consume(pass);
  bool atLineStart = true;
  while (true) {
    // What is passed over and given to no one the source may pass over faster on its own.
    if (block_.empty() && !out && in_.SkipToLineStartingWith(starts, atLineStart)) return;
    if (!Fill()) return;
    // The LF before this byte went with the previous block, so the search below, which looks for
    // an LF inside the block, could not find this line.
    if (atLineStart && starts.contains(block_.front())) return;
    if (const std::size_t at = FindLineFeedBefore(block_, starts); at != std::string_view::npos) {
      // The LF goes with what is passed over and the byte after it stays. With '[' wanted,
      // "x=1\n[A]" passes four bytes and leaves "[A]" for Next().
      pass(block_.substr(0, at + 1));
      block_.remove_prefix(at + 1);
      return;
    }
    // Read before the block is dropped: it tells the next round whether the coming block opens a
    // new line or continues this one.
    atLineStart = block_.back() == '\n';
    pass(block_);
    block_ = {};
  }
}

void LineReader::PassRest(ByteSink& out) {
  if (!consumed_) PassTo(out);
  // No lines are looked for any more, so the rest goes through block by block, unchanged.
  while (Fill()) {
    out.Append(block_);
    block_ = {};
  }
}

Place SectionTracker::Advance(std::string_view line) {
  // After is final, so a later section of the same name is never entered.
  if (place_ == Place::After) return place_;
  if (const auto name = SectionName(line)) {
    // Once the section has begun, any header ends it, even one that repeats its name or follows
    // its header directly.
    if (place_ == Place::Before && EqualsIgnoringCase(*name, section_)) place_ = Place::Header;
    else if (place_ != Place::Before) place_ = Place::After;
    return place_;
  }
  // Header lasts for one line; the next line that is no header is already inside.
  if (place_ == Place::Header) place_ = Place::Inside;
  return place_;
}

}  // namespace vaxtorin
