// The INI reader/writer of the program's files: single keys of a scrambled file, read and written
// one at a time.
//
// On disk: the scrambled bytes of code page 932 text, CR LF line ends, "[Section]" headers and
// "Key=Value" lines. Reading decodes the file as it streams in and never writes. A missing file,
// section or key, or a value that does not parse, gives the caller's default; a file that is
// there but cannot be read raises "ファイル %s は開けません".
//
// Writes of one section wait until the next read, a write of another section or Flush(), and
// then reach the disk as one atomic replacement of the file (see ReplaceSectionKeys). Nothing is
// written when the object goes away: its owner calls Flush().
#pragma once

#include <cstdint>
#include <string_view>
#include <map>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "storage/file_system.h"
#include "storage/scrambled_stream.h"

namespace vaxtorin {

class IniFile {
 public:
  // Touches no file.
  explicit IniFile(std::string path, FileSystem& fs = SystemFileSystem()) : path_(std::move(path)), fs_(fs) {}

  const std::string& path() const { return path_; }

  // Raises the open error now when the file is there but cannot be read; the file stays open for
  // the first read.
  void CheckReadable();

  // Strings are UTF-8 here and cp932 on disk, at most 2047 bytes of it.
  std::string ReadString(const std::string& section, const std::string& key, const std::string& fallback);
  std::int32_t ReadInteger(const std::string& section, const std::string& key, std::int32_t fallback);
  // An integer; any value but 0 is true.
  bool ReadBool(const std::string& section, const std::string& key, bool fallback);

  // A value ends at its first CR or LF: a value never makes a line of its own.
  void WriteString(const std::string& section, const std::string& key, const std::string& value);
  void WriteInteger(const std::string& section, const std::string& key, std::int32_t value);
  void WriteBool(const std::string& section, const std::string& key, bool value);

  // Puts the waiting writes on disk; raises StorageError when they cannot be. They are dropped
  // either way.
  void Flush();

 private:
  // The stored value of a key, as cp932 bytes, or nothing.
  std::optional<std::string> Find(const std::string& section, const std::string& key);
  // Reads the section's keys into the cache, or only `onlyKey`'s value.
  std::optional<std::string> Scan(const std::string& lowerSection, const std::string* onlyKey);
  void WriteRaw(const std::string& section, const std::string& key, std::string value);

  std::string path_;
  FileSystem& fs_;
  // The file as CheckReadable opened it, until the first read takes it.
  std::optional<OpenedFile> opened_;

  // The keys of the last section read, so that one scan serves every read. Bounded: the names of
  // keys past the bound only go into a fixed-size filter, and a key that the filter may hold is
  // looked up on its own.
  std::optional<std::string> cachedSection_;
  std::map<std::string, std::string> cachedKeys_;
  std::size_t cachedBytes_ = 0;
  std::vector<std::uint64_t> overflowFilter_;  // empty while every key of the section is cached

  // Writes waiting for the disk: one section, each key once, in the order first written.
  std::string pendingSection_;
  std::vector<std::pair<std::string, std::string>> pending_;
};

}  // namespace vaxtorin
