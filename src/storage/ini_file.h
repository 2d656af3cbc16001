// The INI reader/writer of the program's files: single keys, read and written one at a time.
//
// On disk: code page 932 bytes, CR LF line ends, "[Section]" headers and "Key=Value" lines. Names
// match without regard to ASCII case; the first section and the first key of a name count.
// Reading never creates a file and never fails: a missing file, section or key, or a value that
// does not parse, gives the caller's default. Every write goes to disk at once, through a
// temporary file in the same folder and a rename, and keeps every other byte of the file.
#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <string>

namespace vaxtorin {

class IniFile {
 public:
  // Touches no file.
  explicit IniFile(std::string path) : path_(std::move(path)) {}

  const std::string& path() const { return path_; }

  // Strings are UTF-8 here and cp932 on disk, at most 2047 bytes of it.
  std::string ReadString(const std::string& section, const std::string& key, const std::string& fallback);
  // Decimal with an optional sign, or hexadecimal after "$", "0x" or "0X"; 32 bits.
  std::int32_t ReadInteger(const std::string& section, const std::string& key, std::int32_t fallback);
  // An integer; any value but 0 is true.
  bool ReadBool(const std::string& section, const std::string& key, bool fallback);

  // Raise StorageError ("%s に書き込めません") when the file cannot be written.
  void WriteString(const std::string& section, const std::string& key, const std::string& value);
  void WriteInteger(const std::string& section, const std::string& key, std::int32_t value);
  void WriteBool(const std::string& section, const std::string& key, bool value);

 private:
  // The stored value of a key, as cp932 bytes, or nothing.
  std::optional<std::string> Find(const std::string& section, const std::string& key);
  void WriteRaw(const std::string& section, const std::string& key, const std::string& value);

  std::string path_;
  // The keys of the last section read, so that one scan of the file serves every read of it.
  std::optional<std::string> cachedSection_;
  std::map<std::string, std::string> cachedKeys_;
};

// The integer that a value text stands for, by the reading rules above.
std::optional<std::int32_t> ParseIniInteger(const std::string& text);

}  // namespace vaxtorin
