// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Vaxtorin Team
// The INI reader/writer on any text, in memory: the input's first byte gives the size of the blocks
// the text is read in (0: one block, as a small file is read), then comes the text, then a random
// sequence of reads and writes of a few keys in a few sections. What is written reads back, keys not
// written keep their values, a fresh reader sees the same, and every write keeps every other line of
// the text as it was. The disk is board_fuzzer's: this runs the syntax and the merge alone. Every read
// of the reader/writer, and a one-pass read of many keys of each section, give what the key-by-key
// reader gives on the text, byte for byte.
#include <cstdio>
#include <cstdlib>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "fuzz_input.h"
#include "files/cp932.h"
#include "files/ini_file.h"
#include "files/ini_section.h"
#include "files/ini_text.h"
#include "files/storage_error.h"

namespace {

const char* const kSections[] = {"Vaxtorin", "vaxtorin", "Other"};
const char* const kKeys[] = {"A", "a", "Level0", "te", "Name0"};

void Check(bool condition, const char* what) {
  if (!condition) {
    std::fprintf(stderr, "fuzz check failed: %s\n", what);
    std::abort();
  }
}

std::string Lower(std::string text) {
  for (char& c : text) c = static_cast<char>(c >= 'A' && c <= 'Z' ? c + 32 : c);
  return text;
}

// A value the writer keeps as it is: printable ASCII without line breaks, trimmed of blanks.
std::string PlainValue(const std::string& bytes) {
  std::string value;
  for (char c : bytes) value += static_cast<char>('!' + static_cast<unsigned char>(c) % 94);
  return value;
}

// The file's rules, written out again here on their own, as the reader's documentation states them:
// a line ends at LF, a CR before it (or a last CR of the file) belongs to the line end, and its first
// 8192 bytes are its text; a header's first non-blank is '[', its name runs to ']'; a key's name is
// what precedes the first '='; names are trimmed of blanks and match without regard to ASCII case.
struct Line {
  std::string raw;  // with its line end
  std::string text;
};

std::vector<Line> Lines(const std::string& plain) {
  std::vector<Line> lines;
  for (std::size_t at = 0; at < plain.size();) {
    const std::size_t end = plain.find('\n', at);
    Line line{plain.substr(at, end == std::string::npos ? std::string::npos : end + 1 - at), ""};
    std::string content = line.raw;
    if (end != std::string::npos) content.pop_back();
    if (!content.empty() && content.back() == '\r') content.pop_back();
    line.text = content.substr(0, 8192);
    lines.push_back(line);
    at = end == std::string::npos ? plain.size() : end + 1;
  }
  return lines;
}

std::string Trim(std::string text) {
  const auto first = text.find_first_not_of(" \t");
  if (first == std::string::npos) return "";
  return text.substr(first, text.find_last_not_of(" \t") + 1 - first);
}

std::optional<std::string> HeaderName(const std::string& text) {
  const auto first = text.find_first_not_of(" \t");
  if (first == std::string::npos || text[first] != '[') return std::nullopt;
  return Lower(Trim(text.substr(first + 1, text.find(']', first) - first - 1)));
}

// The waiting writes of one section, as the reader/writer batches them: a read, a write of another
// section and the final flush put them on disk.
struct Batch {
  std::string section;
  std::set<std::string> keys;
};

// The text with the batch's key lines in its section taken out, and that section's headers; a last
// line without its end as a writer would end it before adding a line after it.
std::string WithoutBatchLines(const std::string& plain, const Batch& batch) {
  std::string kept;
  std::optional<std::string> section;
  for (Line& line : Lines(plain)) {
    if (const auto name = HeaderName(line.text)) {
      section = name;
      if (*name == batch.section) continue;
    } else if (section == batch.section) {
      const auto equals = line.text.find('=');
      if (equals != std::string::npos && batch.keys.contains(Lower(Trim(line.text.substr(0, equals))))) continue;
    }
    if (!line.raw.ends_with('\n')) line.raw += line.raw.ends_with('\r') ? "\n" : "\r\n";
    kept += line.raw;
  }
  return kept;
}

// The key-by-key reader: one key, in a pass of its own.
std::optional<std::string> KeyByKey(const std::string& plain, std::size_t block, const std::string& section,
                                    const std::string& key) {
  vaxtorin::MemorySource source(plain, block);
  return vaxtorin::FindValue(source, section, key);
}

// The one-pass reader on the fuzzer's keys and on the names the text holds (a few of each: the
// section names of its headers, the key names of its lines, in their own case and in another), in
// each section, against the key-by-key reader.
void CheckOnePass(const std::string& plain, std::size_t block) {
  std::vector<std::string> sections(std::begin(kSections), std::end(kSections));
  std::vector<std::string> keys(std::begin(kKeys), std::end(kKeys));
  for (const Line& line : Lines(plain)) {
    const auto first = line.text.find_first_not_of(" \t");
    if (first != std::string::npos && line.text[first] == '[') {
      if (sections.size() < 6) sections.push_back(Trim(line.text.substr(first + 1, line.text.find(']', first) - first - 1)));
    } else if (const auto equals = line.text.find('='); equals != std::string::npos && keys.size() < 16) {
      keys.push_back(Trim(line.text.substr(0, equals)));
      keys.push_back(Lower(keys.back()));
    }
  }
  for (const std::string& section : sections) {
    vaxtorin::MemorySource source(plain, block);
    const std::vector<std::optional<std::string>> together = vaxtorin::FindValues(source, section, keys);
    Check(together.size() == keys.size(), "one value or none for each key");
    for (std::size_t i = 0; i < keys.size(); ++i) {
      Check(together[i] == KeyByKey(plain, block, section, keys[i]), "one pass reads what key by key reads");
    }
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using namespace vaxtorin;
  fuzz::Input input(data, size);
  const std::uint8_t block = input.Byte();
  const std::string file = input.Bytes(20000);
  MemoryText text(file, block == 0 ? std::size_t{1} << 18 : block);
  const auto current = [&text] { return text.text().value_or(""); };
  const std::size_t blockBytes = block == 0 ? std::size_t{1} << 18 : block;
  CheckOnePass(file, blockBytes);

  // What each (section, key) reads as, by lower-case names: known once read or written.
  std::map<std::pair<std::string, std::string>, std::optional<std::string>> model;
  Batch batch;
  std::string before = current();
  // The batch has gone to disk: every line but its own is as it was.
  const auto flushed = [&] {
    if (batch.keys.empty()) return;
    const std::string after = current();
    Check(WithoutBatchLines(after, batch) == WithoutBatchLines(before, batch), "a write keeps every other line");
    Check(before.empty() || !before.ends_with('\n') || after.ends_with('\n'), "a write keeps the file's last line end");
    before = after;
    batch = {};
  };
  try {
    IniFile ini(text);
    while (!input.empty()) {
      const std::uint8_t op = input.Byte();
      const std::string section = kSections[op % 3];
      const std::string key = kKeys[(op / 3) % 5];
      const auto name = std::pair(Lower(section), Lower(key));
      if (op & 0x80) {
        const std::string value = PlainValue(input.Bytes(40));
        const bool otherSection = !batch.keys.empty() && batch.section != name.first;
        ini.WriteString(section, key, value);
        if (otherSection) flushed();
        batch.section = name.first;
        batch.keys.insert(name.second);
        model[name] = value;
      } else {
        const std::string read = ini.ReadString(section, key, "\x01");
        flushed();
        const std::optional<std::string> seen = read == "\x01" ? std::nullopt : std::optional(read);
        const std::optional<std::string> alone = KeyByKey(current(), blockBytes, section, key);
        Check(seen == (alone ? std::optional(Cp932ToUtf8(*alone)) : std::nullopt), "a read gives what key by key reads");
        if (const auto known = model.find(name); known != model.end() && known->second) {
          Check(seen == known->second, "a read sees what was written or read before");
        }
        if (!model.contains(name)) model[name] = seen;
      }
    }
    ini.Flush();
    flushed();
    CheckOnePass(current(), blockBytes);
    IniFile fresh(text);
    for (const auto& [name, value] : model) {
      if (!value) continue;
      Check(fresh.ReadString(name.first, name.second, "\x01") == *value, "a fresh reader sees the same");
    }
  } catch (const StorageError&) {
    // A file the program cannot read or write is reported; that is no fault.
  }
  return 0;
}
