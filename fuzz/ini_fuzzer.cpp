// The INI reader/writer on any file: a random file, then a random sequence of reads and writes of a
// few keys in a few sections. What is written reads back, keys not written keep their values, and
// a fresh reader sees the same.
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <map>
#include <optional>

#include "fuzz_input.h"
#include "storage/access_bracket.h"
#include "storage/ini_file.h"
#include "storage/storage_error.h"

namespace {

const char* const kSections[] = {"Vaxtorin", "vaxtorin", "Other"};
const char* const kKeys[] = {"A", "a", "Level0", "te", "Name0"};

void Check(bool condition, const char* what) {
  if (!condition) {
    std::fprintf(stderr, "fuzz check failed: %s\n", what);
    std::abort();
  }
}

// A value the writer keeps as it is: printable ASCII without line breaks, trimmed of blanks.
std::string PlainValue(std::string bytes) {
  std::string value;
  for (char c : bytes) value += static_cast<char>('!' + static_cast<unsigned char>(c) % 94);
  return value;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using namespace vaxtorin;
  fuzz::Input input(data, size);
  const std::string path = fuzz::ScratchFolder() + "Settings.ini";
  std::ofstream(path, std::ios::binary | std::ios::trunc) << input.Bytes(20000);

  // What each (section, key) reads as, by lower-case names: known once read or written.
  std::map<std::pair<std::string, std::string>, std::optional<std::string>> model;
  const auto lower = [](std::string text) {
    for (char& c : text) c = static_cast<char>(c >= 'A' && c <= 'Z' ? c + 32 : c);
    return text;
  };
  try {
    IniFile ini(path);
    while (!input.empty()) {
      const std::uint8_t op = input.Byte();
      const std::string section = kSections[op % 3];
      const std::string key = kKeys[(op / 3) % 5];
      const auto name = std::pair(lower(section), lower(key));
      if (op & 0x80) {
        const std::string value = PlainValue(input.Bytes(40));
        ini.WriteString(section, key, value);
        model[name] = value;
      } else {
        const std::string read = ini.ReadString(section, key, "\x01");
        const std::optional<std::string> seen = read == "\x01" ? std::nullopt : std::optional(read);
        if (const auto known = model.find(name); known != model.end() && known->second) {
          Check(seen == known->second, "a read sees what was written or read before");
        }
        if (!model.contains(name)) model[name] = seen;
      }
    }
    ini.Flush();
    IniFile fresh(path);
    for (const auto& [name, value] : model) {
      if (!value) continue;
      Check(fresh.ReadString(name.first, name.second, "\x01") == *value, "a fresh reader sees the same");
    }
  } catch (const StorageError&) {
    // A file the program cannot read or write is reported; that is no fault.
  }
  return 0;
}
