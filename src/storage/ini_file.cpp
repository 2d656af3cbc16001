// The INI reader/writer.
#include "storage/ini_file.h"

#include <algorithm>
#include <functional>

#include "storage/cp932.h"
#include "storage/ini_replace.h"
#include "storage/ini_text.h"
#include "storage/scrambled_stream.h"
#include "storage/storage_error.h"

namespace vaxtorin {
namespace {

// How much of a section the cache keeps; the program's own files need a small part of it.
constexpr std::size_t kCacheBytes = 1 << 18;
// The filter of the names past that: 2^23 bits (1 MiB), two bits a name. With a million names
// about one lookup in twenty of a key that is not there still scans the file.
constexpr std::size_t kFilterBits = std::size_t{1} << 23;

std::pair<std::size_t, std::size_t> FilterBits(std::string_view key) {
  const std::uint64_t hash = std::hash<std::string_view>{}(key);
  return {hash % kFilterBits, (hash >> 32) % kFilterBits};
}

void AddToFilter(std::vector<std::uint64_t>& filter, std::string_view key) {
  if (filter.empty()) filter.resize(kFilterBits / 64);
  const auto [a, b] = FilterBits(key);
  filter[a / 64] |= std::uint64_t{1} << (a % 64);
  filter[b / 64] |= std::uint64_t{1} << (b % 64);
}

bool FilterMayHold(const std::vector<std::uint64_t>& filter, std::string_view key) {
  const auto [a, b] = FilterBits(key);
  return ((filter[a / 64] >> (a % 64)) & 1) && ((filter[b / 64] >> (b % 64)) & 1);
}

}  // namespace

void IniFile::CheckReadable() { opened_.emplace(OpenForReading(fs_, path_)); }

std::optional<std::string> IniFile::Scan(const std::string& lowerSection, const std::string* onlyKey) {
  OpenedFile file = opened_ ? std::move(*opened_) : OpenForReading(fs_, path_);
  opened_.reset();
  std::optional<std::string> found;
  if (!file.handle) return found;
  ScrambledReader reader(fs_, file.handle->get());
  LineStream lines(reader);
  SectionTracker tracker(lowerSection);
  while (lines.Next()) {
    const Place place = tracker.Advance(lines);
    if (place == Place::After) break;
    if (place == Place::Before) lines.SkipToPossibleHeader();
    if (place != Place::Inside) continue;
    const auto pair = KeyValue(lines.text());
    if (!pair) continue;
    std::string key = LowerAscii(pair->first);
    const std::string_view value = Cp932Prefix(pair->second, kMaxValueBytes);
    if (onlyKey) {
      if (key != *onlyKey) continue;
      found.emplace(value);
      break;
    }
    if (cachedKeys_.contains(key)) continue;  // the first of a name counts
    if (cachedBytes_ + key.size() + value.size() > kCacheBytes) {
      AddToFilter(overflowFilter_, key);
      continue;
    }
    cachedBytes_ += key.size() + value.size();
    cachedKeys_.emplace(std::move(key), value);
  }
  if (reader.failed()) throw StorageError(kCannotOpenFile, path_);
  return found;
}

std::optional<std::string> IniFile::Find(const std::string& section, const std::string& key) {
  Flush();  // a read sees every earlier write
  const std::string wantedSection = LowerAscii(Utf8ToCp932(section));
  const std::string wantedKey = LowerAscii(Utf8ToCp932(key));
  if (cachedSection_ != wantedSection) {
    cachedKeys_.clear();
    cachedBytes_ = 0;
    overflowFilter_.clear();
    overflowFilter_.shrink_to_fit();
    cachedSection_.reset();
    Scan(wantedSection, nullptr);
    cachedSection_ = wantedSection;
  }
  if (const auto cached = cachedKeys_.find(wantedKey); cached != cachedKeys_.end()) return cached->second;
  if (overflowFilter_.empty() || !FilterMayHold(overflowFilter_, wantedKey)) return std::nullopt;
  return Scan(wantedSection, &wantedKey);
}

std::string IniFile::ReadString(const std::string& section, const std::string& key, const std::string& fallback) {
  const auto value = Find(section, key);
  return value ? Cp932ToUtf8(*value) : fallback;
}

std::int32_t IniFile::ReadInteger(const std::string& section, const std::string& key, std::int32_t fallback) {
  const auto value = Find(section, key);
  if (!value) return fallback;
  return ParseIniInteger(*value).value_or(fallback);
}

bool IniFile::ReadBool(const std::string& section, const std::string& key, bool fallback) {
  return ReadInteger(section, key, fallback ? 1 : 0) != 0;
}

void IniFile::WriteString(const std::string& section, const std::string& key, const std::string& value) {
  WriteRaw(section, key, Utf8ToCp932(value));
}

void IniFile::WriteInteger(const std::string& section, const std::string& key, std::int32_t value) {
  WriteRaw(section, key, std::to_string(value));
}

void IniFile::WriteBool(const std::string& section, const std::string& key, bool value) {
  WriteRaw(section, key, value ? "1" : "0");
}

void IniFile::WriteRaw(const std::string& section, const std::string& key, std::string value) {
  value.resize(std::min(value.size(), value.find_first_of("\r\n")));
  const std::string sectionBytes = Utf8ToCp932(section);
  if (!pending_.empty() && LowerAscii(pendingSection_) != LowerAscii(sectionBytes)) Flush();
  pendingSection_ = sectionBytes;
  std::string keyBytes = Utf8ToCp932(key);
  const std::string lowerKey = LowerAscii(keyBytes);
  for (auto& [name, stored] : pending_) {
    if (LowerAscii(name) == lowerKey) {
      name = std::move(keyBytes);
      stored = std::move(value);
      return;
    }
  }
  pending_.emplace_back(std::move(keyBytes), std::move(value));
}

void IniFile::Flush() {
  if (pending_.empty()) return;
  const auto writes = std::exchange(pending_, {});
  cachedSection_.reset();  // the file may now hold other copies' writes too
  opened_.reset();         // and it is another file
  ReplaceSectionKeys(fs_, path_, pendingSection_, writes);
}

}  // namespace vaxtorin
