// The INI reader/writer.
#include "storage/ini_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <limits>
#include <vector>

#include "storage/cp932.h"
#include "storage/storage_error.h"
#include "storage/unique_fd.h"

namespace vaxtorin {
namespace {

constexpr std::size_t kMaxValueBytes = 2047;
// What is kept of a line: room for a name, "=" and a whole value. A longer line is no line of ours.
constexpr std::size_t kKeptLineBytes = 8192;
constexpr std::size_t kBlockBytes = 1 << 16;

struct Line {
  std::uint64_t offset = 0;  // of its first byte
  std::uint64_t end = 0;     // past its line end
  bool terminated = false;   // ends in LF
  std::string text;          // at most kKeptLineBytes, without CR LF
};

// Reads a file line by line in blocks, keeping a bounded part of each line.
class LineScanner {
 public:
  explicit LineScanner(int fd) : fd_(fd), block_(kBlockBytes) {}

  bool Next(Line& line) {
    line.offset = position_;
    line.text.clear();
    line.terminated = false;
    bool any = false;
    for (;;) {
      if (at_ == size_ && !Fill()) break;
      any = true;
      const char* begin = block_.data() + at_;
      const char* stop = static_cast<const char*>(std::memchr(begin, '\n', size_ - at_));
      const std::size_t length = stop ? static_cast<std::size_t>(stop - begin) : size_ - at_;
      if (line.text.size() < kKeptLineBytes) {
        line.text.append(begin, std::min(length, kKeptLineBytes - line.text.size()));
      }
      at_ += length;
      position_ += length;
      if (stop) {
        ++at_;
        ++position_;
        line.terminated = true;
        break;
      }
    }
    if (!line.text.empty() && line.text.back() == '\r') line.text.pop_back();
    line.end = position_;
    return any;
  }

 private:
  bool Fill() {
    for (;;) {
      const ssize_t got = ::read(fd_, block_.data(), block_.size());
      if (got < 0 && errno == EINTR) continue;
      at_ = 0;
      size_ = got > 0 ? static_cast<std::size_t>(got) : 0;
      return size_ > 0;
    }
  }

  int fd_;
  std::vector<char> block_;
  std::size_t at_ = 0;
  std::size_t size_ = 0;
  std::uint64_t position_ = 0;
};

bool IsBlank(char c) { return c == ' ' || c == '\t'; }

std::string_view Trim(std::string_view text) {
  while (!text.empty() && IsBlank(text.front())) text.remove_prefix(1);
  while (!text.empty() && IsBlank(text.back())) text.remove_suffix(1);
  return text;
}

std::string Lower(std::string_view text) {
  std::string lower(text);
  std::transform(lower.begin(), lower.end(), lower.begin(),
                 [](unsigned char c) { return static_cast<char>(c >= 'A' && c <= 'Z' ? c + 32 : c); });
  return lower;
}

// "[name]" gives the section's name.
std::optional<std::string_view> SectionName(std::string_view line) {
  line = Trim(line);
  if (line.empty() || line.front() != '[') return std::nullopt;
  line.remove_prefix(1);
  return Trim(line.substr(0, line.find(']')));
}

// "name=value" gives both, trimmed.
std::optional<std::pair<std::string_view, std::string_view>> KeyValue(std::string_view line) {
  const auto equals = line.find('=');
  if (equals == std::string_view::npos) return std::nullopt;
  return std::pair{Trim(line.substr(0, equals)), Trim(line.substr(equals + 1))};
}

// Where a line stands relative to the first section of a name: only that section counts.
enum class Place { Before, Header, Inside, After };

// Calls visit(line, place) for each line of an open file while it returns true.
template <typename Visit>
void ForEachLine(int fd, const std::string& lowerSection, Visit visit) {
  LineScanner scanner(fd);
  Line line;
  Place place = Place::Before;
  while (scanner.Next(line)) {
    if (place != Place::After) {
      if (const auto name = SectionName(line.text)) {
        if (place == Place::Before && Lower(*name) == lowerSection) place = Place::Header;
        else if (place != Place::Before) place = Place::After;
      } else if (place == Place::Header) {
        place = Place::Inside;
      }
    }
    if (!visit(line, place)) return;
  }
}

// Where the lines of one section lie in a file, for a write.
struct SectionPlan {
  bool fileExists = false;
  mode_t mode = 0;
  std::uint64_t size = 0;
  bool endsWithLineEnd = true;
  bool sectionFound = false;
  std::optional<Line> keyLine;  // the first line of the key in the section
  std::uint64_t insertAt = 0;   // past the section's last non-blank line
  bool insertAfterUnterminated = false;
};

SectionPlan Plan(const std::string& path, const std::string& section, const std::string& key) {
  SectionPlan plan;
  UniqueFd fd(::open(path.c_str(), O_RDONLY | O_CLOEXEC));
  if (!fd) return plan;
  struct stat info {};
  if (::fstat(fd.get(), &info) == 0) plan.mode = info.st_mode & 07777;
  plan.fileExists = true;
  ForEachLine(fd.get(), section, [&](const Line& line, Place place) {
    plan.size = line.end;
    plan.endsWithLineEnd = line.terminated;
    const bool header = place == Place::Header;
    if (header) plan.sectionFound = true;
    if (header || (place == Place::Inside && !Trim(line.text).empty())) {
      plan.insertAt = line.end;
      plan.insertAfterUnterminated = !line.terminated;
    }
    if (place == Place::Inside && !plan.keyLine) {
      if (const auto pair = KeyValue(line.text); pair && Lower(pair->first) == key) plan.keyLine = line;
    }
    return true;  // on to the end: the plan needs the file's size
  });
  return plan;
}

mode_t NewFileMode() {
  const mode_t mask = ::umask(0);
  ::umask(mask);
  return 0666 & ~mask;
}

// Copies bytes [from, to) of `in` to `out`.
bool CopyRange(int in, int out, std::uint64_t from, std::uint64_t to) {
  std::vector<char> block(kBlockBytes);
  while (from < to) {
    const auto want = static_cast<std::size_t>(std::min<std::uint64_t>(block.size(), to - from));
    const ssize_t got = ::pread(in, block.data(), want, static_cast<off_t>(from));
    if (got < 0 && errno == EINTR) continue;
    if (got <= 0 || !WriteAll(out, block.data(), static_cast<std::size_t>(got))) return false;
    from += static_cast<std::uint64_t>(got);
  }
  return true;
}

}  // namespace

std::optional<std::int32_t> ParseIniInteger(const std::string& text) {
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

std::optional<std::string> IniFile::Find(const std::string& section, const std::string& key) {
  const std::string wantedSection = Lower(Utf8ToCp932(section));
  if (cachedSection_ != wantedSection) {
    cachedKeys_.clear();
    cachedSection_ = wantedSection;
    UniqueFd fd(::open(path_.c_str(), O_RDONLY | O_CLOEXEC));
    if (fd) {
      ForEachLine(fd.get(), wantedSection, [this](const Line& line, Place place) {
        if (place == Place::Inside) {
          if (const auto pair = KeyValue(line.text)) {
            cachedKeys_.try_emplace(Lower(pair->first), Cp932Prefix(pair->second, kMaxValueBytes));
          }
        }
        return place != Place::After;
      });
    }
  }
  const auto found = cachedKeys_.find(Lower(Utf8ToCp932(key)));
  if (found == cachedKeys_.end()) return std::nullopt;
  return found->second;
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

void IniFile::WriteRaw(const std::string& section, const std::string& key, const std::string& value) {
  const std::string sectionBytes = Utf8ToCp932(section);
  const std::string keyBytes = Utf8ToCp932(key);
  const SectionPlan plan = Plan(path_, Lower(sectionBytes), Lower(keyBytes));
  const std::string entry = keyBytes + "=" + value + "\r\n";

  // The new content goes to a temporary file beside the old one, then replaces it in one rename.
  const auto slash = path_.rfind('/');
  const std::string folder = slash == std::string::npos ? std::string() : path_.substr(0, slash + 1);
  const std::string name = slash == std::string::npos ? path_ : path_.substr(slash + 1);
  std::string temporary = folder + "." + name + ".XXXXXX";
  UniqueFd out(::mkstemp(temporary.data()));
  if (!out) throw StorageError(kCannotWriteFile, path_);

  bool ok = true;
  if (plan.fileExists) {
    UniqueFd in(::open(path_.c_str(), O_RDONLY | O_CLOEXEC));
    ok = static_cast<bool>(in);
    if (ok && plan.keyLine) {
      ok = CopyRange(in.get(), out.get(), 0, plan.keyLine->offset) && WriteAll(out.get(), entry.data(), entry.size()) &&
           CopyRange(in.get(), out.get(), plan.keyLine->end, plan.size);
    } else if (ok && plan.sectionFound) {
      const std::string lead = plan.insertAfterUnterminated ? "\r\n" : "";
      ok = CopyRange(in.get(), out.get(), 0, plan.insertAt) && WriteAll(out.get(), (lead + entry).data(), lead.size() + entry.size()) &&
           CopyRange(in.get(), out.get(), plan.insertAt, plan.size);
    } else if (ok) {
      const std::string tail = (plan.size > 0 && !plan.endsWithLineEnd ? "\r\n" : "") + ("[" + sectionBytes + "]\r\n") + entry;
      ok = CopyRange(in.get(), out.get(), 0, plan.size) && WriteAll(out.get(), tail.data(), tail.size());
    }
  } else {
    const std::string content = "[" + sectionBytes + "]\r\n" + entry;
    ok = WriteAll(out.get(), content.data(), content.size());
  }
  ok = ok && ::fchmod(out.get(), plan.fileExists ? plan.mode : NewFileMode()) == 0;
  ok = out.Close() && ok;
  ok = ok && ::rename(temporary.c_str(), path_.c_str()) == 0;
  if (!ok) {
    ::unlink(temporary.c_str());
    throw StorageError(kCannotWriteFile, path_);
  }

  if (cachedSection_ == Lower(sectionBytes)) cachedKeys_[Lower(keyBytes)] = std::string(Cp932Prefix(value, kMaxValueBytes));
}

}  // namespace vaxtorin
