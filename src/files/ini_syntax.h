// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Vaxtorin Team
// The INI text of the program's files, read as plain code page 932 bytes from a byte source and
// written to a byte sink: the syntax works on bytes, wherever they come from.
//
// Lines: a line ends at LF, and a CR right before the LF belongs to its end, not to its text. The
// last line may end at the end of the file instead; a CR as its last byte belongs to its end too.
// Of a line only its first kKeptLineBytes count as its text: the rest of a longer line is passed
// over by reads and passed through by writes, unchanged. Readers and writers share this rule, so a
// value reads the same before and after a write of another key.
//
// Sections and keys: a line whose text, blanks aside, starts with '[' is a section header, naming
// the section up to ']'; a line with '=' is a key's, its name before the first '=' and its value
// after it, each trimmed of blanks. Names match without regard to ASCII case. The first section of
// a name counts, and in it the first line of a key.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <utility>

#include "files/byte_stream.h"
#include "files/line_search.h"

namespace vaxtorin {

// Room for a name, "=" and a whole value.
inline constexpr std::size_t kKeptLineBytes = 8192;
// What a read returns of a value at the most.
inline constexpr std::size_t kMaxValueBytes = 2047;

inline std::string_view TrimBlanks(std::string_view text) {
  while (!text.empty() && (text.front() == ' ' || text.front() == '\t')) text.remove_prefix(1);
  while (!text.empty() && (text.back() == ' ' || text.back() == '\t')) text.remove_suffix(1);
  return text;
}
std::string LowerAscii(std::string_view text);
bool EqualsIgnoringCase(std::string_view a, std::string_view b);
// "[name]" gives the section's name.
std::optional<std::string_view> SectionName(std::string_view line);
// "name=value" gives both, trimmed.
std::optional<std::pair<std::string_view, std::string_view>> KeyValue(std::string_view line);
// Its name alone.
std::optional<std::string_view> KeyName(std::string_view line);
// Decimal with an optional sign, or hexadecimal after "$", "0x" or "0X"; 32 bits.
std::optional<std::int32_t> ParseIniInteger(std::string_view text);

// Before a writer adds a line: ends the last line written to `out` when it has no line end yet
// (LF after a CR, CR LF otherwise).
void EndLastLine(ByteSink& out);

// The lines of a file, one at a time, in bounded memory.
class LineReader {
 public:
  explicit LineReader(ByteSource& in) : in_(in) {}

  // Moves to the next line; false at the end. What is left of the current line is passed over.
  bool Next();
  // The current line's text: at most kKeptLineBytes, without its line end.
  std::string_view text() const { return text_; }
  // Whether the current line ends in LF.
  bool endsInLineFeed() const { return lineFeed_; }
  // Passes the whole current line, with its line end, to `out`.
  void PassTo(ByteSink& out);
  void PassTo(std::string& out);
  // Passes over the current line and every following one that does not start with one of `starts`,
  // so that Next() reads the next line that does; `out`, when given, gets what was passed over.
  void SkipToLineStartingWith(const LineStarts& starts, ByteSink* out = nullptr);
  // The same for the next line that may be a section header.
  void SkipToPossibleHeader(ByteSink* out = nullptr) { SkipToLineStartingWith(HeaderStarts(), out); }
  // Passes the current line and all that follows to `out`.
  void PassRest(ByteSink& out);

 private:
  bool Fill();
  template <typename Sink>
  void Consume(Sink sink);

  ByteSource& in_;
  std::string_view block_;  // what is left of the reader's block
  std::string owned_;       // the start of a line that spans blocks
  std::string_view raw_;    // what has been read of the current line
  std::string_view text_;
  bool lineFeed_ = false;
  bool consumed_ = true;
};

// Where a line stands relative to the first section of one name.
enum class Place { Before, Header, Inside, After };

class SectionTracker {
 public:
  explicit SectionTracker(std::string_view section) : section_(section) {}
  Place Advance(std::string_view line);

 private:
  std::string section_;
  Place place_ = Place::Before;
};

}  // namespace vaxtorin
