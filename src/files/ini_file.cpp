// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Vaxtorin Team
// The INI reader/writer.
#include "files/ini_file.h"

#include <algorithm>

#include "files/cp932.h"
#include "files/disk_text.h"
#include "files/ini_section.h"
#include "files/storage_error.h"

namespace vaxtorin {
namespace {

// Raises the open error when a read of `text` ended early.
void CheckRead(const ByteSource* text, const std::string& path) {
  // A null `text` is a missing file, which is no error here. A failed source looks like an early
  // end of the text, so a key past that point would pass for absent.
  if (text && text->failed()) throw StorageError(kCannotOpenFile, path);
}

}  // namespace

// `ownText_` is declared before `text_` in the class, so it is built first and the reference binds
// to a live object. Swapping the two members would bind it to nothing.
IniFile::IniFile(FileLocation location, FileSystem& fs)
    : ownText_(std::make_unique<DiskText>(std::move(location), fs)), text_(*ownText_) {}

IniFile::IniFile(IniText& text) : text_(text) {}

// `opened_` has two kinds of empty: no optional means CheckReadable left nothing, while a null
// pointer inside it means the file was looked for and is not there. The source is given out once,
// since reading uses it up.
std::unique_ptr<ByteSource> IniFile::Open() {
  if (!opened_) return text_.Read();
  std::unique_ptr<ByteSource> text = std::move(*opened_);
  opened_.reset();
  return text;
}

void IniFile::CheckReadable() { opened_.emplace(text_.Read()); }

void IniFile::ReadTogether(const std::string& section, const std::vector<std::string>& keys) {
  const std::string wantedSection = LowerAscii(Utf8ToCp932(section));
  // Results are kept for one section at a time, so a key of another section throws away both the
  // key list and what was found. Reads that alternate between two sections cost a pass each.
  if (togetherSection_ != wantedSection) {
    togetherSection_ = wantedSection;
    togetherKeys_.clear();
    found_.reset();
  }
  for (const std::string& key : keys) {
    std::string wantedKey = LowerAscii(Utf8ToCp932(key));
    if (std::find(togetherKeys_.begin(), togetherKeys_.end(), wantedKey) != togetherKeys_.end()) continue;
    togetherKeys_.push_back(std::move(wantedKey));
    found_.reset();  // the next pass reads the new key with the others
  }
}

std::optional<std::string> IniFile::Find(const std::string& section, const std::string& key) {
  Flush();  // a read sees every earlier write
  // Adds the key if it is new, which also clears `found_`; a key already covered by the last pass
  // is answered without touching the file.
  ReadTogether(section, {key});
  const std::string wantedKey = LowerAscii(Utf8ToCp932(key));
  if (!found_) {
    const std::unique_ptr<ByteSource> text = Open();
    // Each key starts as nothing. With no file it stays so, and that answer is kept too, until a
    // new key, another section or a flush clears it.
    found_.emplace(togetherKeys_.size());
    if (text) {
      *found_ = FindValues(*text, *togetherSection_, togetherKeys_);
      CheckRead(text.get(), path());
    }
  }
  const auto at = std::find(togetherKeys_.begin(), togetherKeys_.end(), wantedKey);
  // ReadTogether has put the key in the list, so `at` is never the end, and `found_` has one entry
  // per key in the same order.
  return (*found_)[static_cast<std::size_t>(at - togetherKeys_.begin())];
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
  // Without a line break find_first_of gives npos, the largest size, and min keeps the whole
  // value. "a\r\nb" becomes "a".
  value.resize(std::min(value.size(), value.find_first_of("\r\n")));
  std::string sectionBytes = Utf8ToCp932(section);
  // Flush writes under `pendingSection_`, so it has to run before the new section's name replaces
  // the old one.
  if (!pending_.empty() && !EqualsIgnoringCase(pendingSection_, sectionBytes)) Flush();
  pendingSection_ = std::move(sectionBytes);
  std::string keyBytes = Utf8ToCp932(key);
  for (KeyWrite& write : pending_) {
    if (EqualsIgnoringCase(write.key, keyBytes)) {
      // The last value wins but keeps the place of the first write, so each key reaches the merge
      // once.
      write = {std::move(keyBytes), std::move(value)};
      return;
    }
  }
  pending_.push_back({std::move(keyBytes), std::move(value)});
}

void IniFile::KeepWritesOnlyIf(const std::string& key, std::int32_t fallback, std::function<bool(std::int32_t)> keep) {
  // The key is turned to cp932 here because the merge compares it with the bytes of the file.
  condition_ = Condition{Utf8ToCp932(key), fallback, std::move(keep)};
}

void IniFile::Flush() {
  if (pending_.empty()) return;
  // Writes and condition are moved out before the replacement begins, so that an error raised by
  // it leaves neither behind for a later flush.
  const std::vector<KeyWrite> writes = std::exchange(pending_, {});
  const std::optional<Condition> condition = std::exchange(condition_, std::nullopt);
  found_.reset();   // the file may now hold other copies' writes too
  opened_.reset();  // and it is another file
  text_.Replace([&](ByteSource* current, ByteSink& out) {
    // One pass: the merge reads the condition's key on its way.
    std::optional<LineReader> lines;
    if (current) lines.emplace(*current);
    std::optional<std::string> stored;
    MergeSectionKeys(lines ? &*lines : nullptr, out, pendingSection_, writes, condition ? &condition->key : nullptr,
                     &stored);
    if (!condition) return true;
    // This comes before the condition is judged: a read cut short may have missed the key, and
    // `keep` would then decide on the fallback instead of the stored number.
    CheckRead(current, path());
    return condition->keep(stored ? ParseIniInteger(*stored).value_or(condition->fallback) : condition->fallback);
  });
}

}  // namespace vaxtorin
