// The INI text of the program's files.
#include "storage/ini_text.h"

#include <algorithm>
#include <cstring>
#include <limits>

namespace vaxtorin {
namespace {

bool IsBlank(char c) { return c == ' ' || c == '\t'; }

}  // namespace

std::string_view TrimBlanks(std::string_view text) {
  while (!text.empty() && IsBlank(text.front())) text.remove_prefix(1);
  while (!text.empty() && IsBlank(text.back())) text.remove_suffix(1);
  return text;
}

std::string LowerAscii(std::string_view text) {
  std::string lower(text);
  std::transform(lower.begin(), lower.end(), lower.begin(),
                 [](unsigned char c) { return static_cast<char>(c >= 'A' && c <= 'Z' ? c + 32 : c); });
  return lower;
}

std::optional<std::string_view> SectionName(std::string_view line) {
  line = TrimBlanks(line);
  if (line.empty() || line.front() != '[') return std::nullopt;
  line.remove_prefix(1);
  return TrimBlanks(line.substr(0, line.find(']')));
}

std::optional<std::pair<std::string_view, std::string_view>> KeyValue(std::string_view line) {
  const auto equals = line.find('=');
  if (equals == std::string_view::npos) return std::nullopt;
  return std::pair{TrimBlanks(line.substr(0, equals)), TrimBlanks(line.substr(equals + 1))};
}

std::optional<std::int32_t> ParseIniInteger(std::string_view text) {
  std::string_view rest = text;
  bool negative = false;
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
  if (rest.empty()) return std::nullopt;
  std::uint64_t value = 0;
  for (char c : rest) {
    int digit = -1;
    if (c >= '0' && c <= '9') digit = c - '0';
    else if (base == 16 && c >= 'a' && c <= 'f') digit = c - 'a' + 10;
    else if (base == 16 && c >= 'A' && c <= 'F') digit = c - 'A' + 10;
    if (digit < 0) return std::nullopt;
    value = value * static_cast<std::uint64_t>(base) + static_cast<std::uint64_t>(digit);
    if (value > 0xFFFFFFFFULL) return std::nullopt;
  }
  if (base == 16) {
    // Eight hexadecimal digits are a 32-bit pattern: $FFFFFFFF is -1.
    const auto pattern = static_cast<std::uint32_t>(value);
    const auto signedValue = static_cast<std::int32_t>(negative ? 0U - pattern : pattern);
    return signedValue;
  }
  const std::int64_t signedValue = negative ? -static_cast<std::int64_t>(value) : static_cast<std::int64_t>(value);
  if (signedValue < std::numeric_limits<std::int32_t>::min() || signedValue > std::numeric_limits<std::int32_t>::max()) {
    return std::nullopt;
  }
  return static_cast<std::int32_t>(signedValue);
}

Place SectionTracker::Advance(std::string_view line) {
  if (place_ == Place::After) return place_;
  if (const auto name = SectionName(line)) {
    if (place_ == Place::Before && LowerAscii(*name) == section_) place_ = Place::Header;
    else if (place_ != Place::Before) place_ = Place::After;
  } else if (place_ == Place::Header) {
    place_ = Place::Inside;
  }
  return place_;
}

bool LineStream::Fill() {
  if (!block_.empty()) return true;
  block_ = in_.NextBlock();
  return !block_.empty();
}

bool LineStream::Next() {
  if (!consumed_) Consume([](std::string_view) {});
  owned_.clear();
  if (!Fill()) return false;
  consumed_ = false;
  // A line is read up to its LF, or up to kKeptLineBytes when it is longer.
  const char* lineFeed = static_cast<const char*>(std::memchr(block_.data(), '\n', std::min(block_.size(), kKeptLineBytes)));
  if (lineFeed) {
    raw_ = block_.substr(0, static_cast<std::size_t>(lineFeed - block_.data()) + 1);  // within the block: no copy
    block_.remove_prefix(raw_.size());
    complete_ = true;
  } else {
    complete_ = false;
    while (owned_.size() < kKeptLineBytes && Fill()) {
      const std::size_t room = kKeptLineBytes - owned_.size();
      const char* found = static_cast<const char*>(std::memchr(block_.data(), '\n', std::min(block_.size(), room)));
      const std::size_t take = found ? static_cast<std::size_t>(found - block_.data()) + 1 : std::min(block_.size(), room);
      owned_.append(block_.substr(0, take));
      block_.remove_prefix(take);
      if (found) {
        complete_ = true;
        break;
      }
    }
    raw_ = owned_;
  }
  text_ = raw_;
  if (complete_) {
    text_.remove_suffix(1);
    lastTerminated_ = true;
  }
  // A CR before the line end, or before the end of the file, is no part of the text.
  if ((complete_ || raw_.size() < kKeptLineBytes) && !text_.empty() && text_.back() == '\r') text_.remove_suffix(1);
  return true;
}

template <typename Sink>
void LineStream::Consume(Sink sink) {
  consumed_ = true;
  sink(raw_);
  if (complete_) return;
  lastTerminated_ = false;
  while (Fill()) {
    const char* found = static_cast<const char*>(std::memchr(block_.data(), '\n', block_.size()));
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
  Consume([&out](std::string_view bytes) { out.Append(bytes); });
}

}  // namespace vaxtorin
