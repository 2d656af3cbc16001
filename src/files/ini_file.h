// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Vaxtorin Team
// The INI reader/writer of the program's files: single keys of a scrambled file (or of any INI text),
// read and written one at a time. The keys of a section read so far, and those an access says it
// will read (ReadTogether), are read together: one pass over the file serves them all until a
// write reaches the disk.
//
// Reading never writes. A missing file, section or key, or a value that does not parse, gives the
// caller's default; a file that is there but cannot be read raises "ファイル %s は開けません".
// Strings are UTF-8 here and cp932 on disk.
//
// Writes of one section wait until the next read, a write of another section or Flush(), and then
// reach the disk as one atomic replacement of the file, merged key by key onto the version the file
// holds at that moment. Nothing is written when the object goes away: its owner calls Flush().
#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "files/file_location.h"
#include "files/file_system.h"
#include "files/ini_merge.h"
#include "files/ini_text.h"

namespace vaxtorin {

class IniFile {
 public:
  // On the file at `location`. Touches no file.
  explicit IniFile(FileLocation location, FileSystem& fs = SystemFileSystem());
  // On a text of the caller's, which outlives this.
  explicit IniFile(IniText& text);

  const std::string& path() const { return text_.path(); }

  // Raises the open error now when the file is there but cannot be read; the file stays open for
  // the first read.
  void CheckReadable();

  // Says that the reads that follow will ask for `keys` of `section`: the next pass over the file
  // reads them all with the key it looks for. Reads nothing now.
  void ReadTogether(const std::string& section, const std::vector<std::string>& keys);

  // At most 2047 bytes of cp932.
  std::string ReadString(const std::string& section, const std::string& key, const std::string& fallback);
  std::int32_t ReadInteger(const std::string& section, const std::string& key, std::int32_t fallback);
  // An integer; any value but 0 is true.
  bool ReadBool(const std::string& section, const std::string& key, bool fallback);

  // A value ends at its first CR or LF: a value never makes a line of its own.
  void WriteString(const std::string& section, const std::string& key, const std::string& value);
  void WriteInteger(const std::string& section, const std::string& key, std::int32_t value);
  void WriteBool(const std::string& section, const std::string& key, bool value);

  // The writes waiting now reach the disk only if `keep` holds of the integer the file holds under
  // `key` in their section at that moment, under the file's lock (read as ReadInteger reads it,
  // with `fallback`); otherwise they are dropped. Another copy of the program may have written
  // in between.
  void KeepWritesOnlyIf(const std::string& key, std::int32_t fallback, std::function<bool(std::int32_t)> keep);

  // Puts the waiting writes on disk; raises StorageError when they cannot be. They are dropped
  // either way.
  void Flush();

 private:
  // The text to read, as CheckReadable opened it or anew.
  std::unique_ptr<ByteSource> Open();
  // The stored value of a key, as cp932 bytes, or nothing.
  std::optional<std::string> Find(const std::string& section, const std::string& key);
  void WriteRaw(const std::string& section, const std::string& key, std::string value);

  std::unique_ptr<IniText> ownText_;
  IniText& text_;
  // The text as CheckReadable opened it, until the first read takes it.
  std::optional<std::unique_ptr<ByteSource>> opened_;

  // The keys read together: those of one section (cp932, lower case) that were read or announced,
  // and what the last pass over the file found of them (in their order; nothing until a pass). It
  // holds no more than the keys the program asks for, whatever the file holds.
  std::optional<std::string> togetherSection_;
  std::vector<std::string> togetherKeys_;
  std::optional<std::vector<std::optional<std::string>>> found_;

  // Writes waiting for the disk: one section, each key once, in the order first written.
  std::string pendingSection_;
  std::vector<KeyWrite> pending_;
  struct Condition {
    std::string key;
    std::int32_t fallback;
    std::function<bool(std::int32_t)> keep;
  };
  std::optional<Condition> condition_;
};

}  // namespace vaxtorin
