// The INI reader/writer.
#include "storage/ini_file.h"

#include <algorithm>

#include "storage/atomic_file.h"
#include "storage/cp932.h"
#include "storage/ini_syntax.h"
#include "storage/storage_error.h"

namespace vaxtorin {
namespace {

// How much of a section the reader keeps, counting what each key costs besides its text; the
// program's own files need a small part of it.
constexpr std::size_t kCacheBytes = 1 << 18;
// A flat charge on top of the text bytes, so that many tiny keys also reach the bound: a 5-byte
// name with a 3-byte value counts 136, and 1927 of those fit into 262144.
constexpr std::size_t kBytesPerCachedKey = 128;

// Visits the key lines of the first section named `section` in `file`, in order, until `visit`
// returns false. False when the file could not be read to its end.
template <typename Visit>
bool VisitSection(FileSystem& fs, const OpenedFile& file, std::string_view section, Visit visit) {
  // With nothing opened the section counts as read and empty, so callers fall back to their
  // defaults instead of raising an error.
  if (!file.handle) return true;
  ScrambledReader reader(fs, file);
  LineReader lines(reader);
  SectionTracker tracker(section);
  while (lines.Next()) {
    const Place place = tracker.Advance(lines.text());
    // The first section of the name has ended, so a later section of the same name is not visited.
    if (place == Place::After) break;
    if (place == Place::Before) lines.SkipToPossibleHeader();
    if (place != Place::Inside) continue;
    if (const auto pair = KeyValue(lines.text()); pair && !visit(pair->first, Cp932Prefix(pair->second, kMaxValueBytes))) {
      break;
    }
  }
  // Leaving the loop early is no failure in itself; only the reader's own error makes this false.
  return !reader.failed();
}

// The first value of `key` in the section, or nothing.
std::optional<std::string> FindValue(FileSystem& fs, const OpenedFile& file, std::string_view section,
                                     std::string_view key, const std::string& path) {
  std::optional<std::string> found;
  const bool read = VisitSection(fs, file, section, [&](std::string_view name, std::string_view value) {
    if (!EqualsIgnoringCase(name, key)) return true;
    // Copied into a string because `value` is a view that need not outlive this visit.
    found.emplace(value);
    return false;
  });
  if (!read) throw StorageError(kCannotOpenFile, path);
  return found;
}

}  // namespace

IniFile::IniFile(FileLocation location, FileSystem& fs) : location_(std::move(location)), fs_(fs) {}

// The fallback is tried only when there is nothing at the main path. Any other outcome there
// stands, so a file that is present but unusable is not silently replaced by the fallback's
// values.
OpenedFile IniFile::Open() {
  OpenedFile file = OpenForReading(fs_, location_.path);
  if (file.kind == OpenedFile::Kind::None && !location_.fallback.empty()) file = OpenForReading(fs_, location_.fallback);
  return file;
}

// The next Find that has to scan takes this handle over; a Flush with waiting writes drops it
// unused.
void IniFile::CheckReadable() { opened_.emplace(Open()); }

// Serves repeated reads of one section from memory. The file is not looked at again until another
// section is wanted or writes are flushed, except for keys that did not fit into the cache.
std::optional<std::string> IniFile::Find(const std::string& section, const std::string& key) {
  Flush();  // a read sees every earlier write
  const std::string wantedSection = LowerAscii(Utf8ToCp932(section));
  const std::string wantedKey = LowerAscii(Utf8ToCp932(key));
  if (cachedSection_ != wantedSection) {
    const OpenedFile file = opened_ ? std::move(*opened_) : Open();
    // A moved-from optional still holds a value, so without the reset the next scan would take the
    // spent handle.
    opened_.reset();
    cachedKeys_.clear();
    // Stays empty during the scan and is set only after success, so an error below cannot leave a
    // half-filled cache that passes for the section.
    cachedSection_.reset();
    std::size_t cachedBytes = 0;
    cacheComplete_ = true;
    const bool read = VisitSection(fs_, file, wantedSection, [&](std::string_view name, std::string_view value) {
      std::string lower = LowerAscii(name);
      if (cachedKeys_.contains(lower)) return true;  // the first of a name counts
      cachedBytes += kBytesPerCachedKey + lower.size() + value.size();
      if (cachedBytes > kCacheBytes) {
        // The cache then holds the start of the section, and a name missing from it may still
        // stand further on in the file.
        cacheComplete_ = false;
        return false;
      }
      cachedKeys_.emplace(std::move(lower), value);
      return true;
    });
    if (!read) throw StorageError(kCannotOpenFile, path());
    cachedSection_ = wantedSection;
  }
  if (const auto cached = cachedKeys_.find(wantedKey); cached != cachedKeys_.end()) return cached->second;
  // With the whole section cached, a miss proves the key absent; otherwise the file is opened
  // again and searched for this one key.
  if (cacheComplete_) return std::nullopt;
  return FindValue(fs_, Open(), wantedSection, wantedKey, path());
}

std::string IniFile::ReadString(const std::string& section, const std::string& key, const std::string& fallback) {
  const auto value = Find(section, key);
  // A key stored with an empty value gives the empty string; the fallback is for a missing key.
  return value ? Cp932ToUtf8(*value) : fallback;
}

std::int32_t IniFile::ReadInteger(const std::string& section, const std::string& key, std::int32_t fallback) {
  const auto value = Find(section, key);
  if (!value) return fallback;
  return ParseIniInteger(*value).value_or(fallback);
}

bool IniFile::ReadBool(const std::string& section, const std::string& key, bool fallback) {
  // The default passes through as 1 or 0, so a value that is no integer, such as "yes", gives
  // `fallback` back unchanged.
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
  // Without a line break find_first_of gives npos, and the minimum keeps the full size; "ab\r\ncd"
  // is cut to "ab".
  value.resize(std::min(value.size(), value.find_first_of("\r\n")));
  std::string sectionBytes = Utf8ToCp932(section);
  // The queue belongs to a single section, so writes to another one must reach the disk before
  // pendingSection_ changes.
  if (!pending_.empty() && !EqualsIgnoringCase(pendingSection_, sectionBytes)) Flush();
  pendingSection_ = std::move(sectionBytes);
  std::string keyBytes = Utf8ToCp932(key);
  for (KeyWrite& write : pending_) {
    if (EqualsIgnoringCase(write.key, keyBytes)) {
      // The last value and spelling win, but the key keeps its first place in the queue.
      write = {std::move(keyBytes), std::move(value)};
      return;
    }
  }
  pending_.push_back({std::move(keyBytes), std::move(value)});
}

// Applies to the next Flush that has writes, including one set off by a read or by a write to
// another section, and is then gone. The key is looked up in the section being written; a second
// call replaces the first condition.
void IniFile::KeepWritesOnlyIf(const std::string& key, std::int32_t fallback, std::function<bool(std::int32_t)> keep) {
  condition_ = Condition{Utf8ToCp932(key), fallback, std::move(keep)};
}

void IniFile::Flush() {
  if (pending_.empty()) return;
  // Both are taken out before any file work, so an exception below leaves neither the writes nor
  // the condition behind for a later Flush.
  const std::vector<KeyWrite> writes = std::exchange(pending_, {});
  const std::optional<Condition> condition = std::exchange(condition_, std::nullopt);
  cachedSection_.reset();  // the file may now hold other copies' writes too
  opened_.reset();         // and it is another file
  if (location_.makeFolder) MakeFolders(fs_, location_.path.substr(0, location_.path.rfind('/') + 1));
  ReplaceFile(fs_, location_.path, [&](const OpenedFile& atPath, int out) {
    // When the path holds nothing yet, the fallback's text becomes the base of the merge, so its
    // other keys carry over into the new file.
    const OpenedFile fallback = atPath.kind == OpenedFile::Kind::None && !location_.fallback.empty()
                                    ? OpenForReading(fs_, location_.fallback)
                                    : OpenedFile{};
    const OpenedFile& current = fallback.handle ? fallback : atPath;
    if (condition) {
      const auto stored = FindValue(fs_, current, pendingSection_, condition->key, path());
      // A missing key and a value that does not parse both count as the condition's fallback. The
      // check comes before the writer exists, so a refusal has written nothing.
      if (!condition->keep(stored ? ParseIniInteger(*stored).value_or(condition->fallback) : condition->fallback)) return false;
    }
    ScrambledWriter writer(fs_, out);
    std::optional<ScrambledReader> reader;
    std::optional<LineReader> lines;
    if (current.handle) lines.emplace(reader.emplace(fs_, current));
    MergeSectionKeys(lines ? &*lines : nullptr, writer, pendingSection_, writes);
    // A read error ends the lines just as the end of the file does. It has to be checked before
    // returning true, or a shortened merge would count as a finished one.
    if (reader && reader->failed()) throw StorageError(kCannotOpenFile, path());
    if (!writer.Finish()) throw StorageError(kCannotWriteFile, path());
    return true;
  });
}

}  // namespace vaxtorin
