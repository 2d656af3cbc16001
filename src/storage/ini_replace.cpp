// Atomic replacement of a scrambled INI file.
#include "storage/ini_replace.h"

#include <fcntl.h>
#include <sys/file.h>

#include <cerrno>

#include "storage/ini_text.h"
#include "storage/scrambled_stream.h"
#include "storage/storage_error.h"

namespace vaxtorin {
namespace {

// Blank lines at the end of a section are held back so that new keys go before them; past this
// many bytes they are written as they come.
constexpr std::size_t kMaxHeldBlankBytes = 1 << 16;
constexpr int kMaxLinks = 40;

// The file a path names once every link on the way is followed (the target need not exist yet).
std::string FollowLinks(FileSystem& fs, std::string path) {
  std::string target;
  for (int hop = 0; hop < kMaxLinks && fs.ReadLink(path, target); ++hop) {
    if (target.starts_with('/')) {
      path = target;
    } else {
      const auto slash = path.rfind('/');
      path = (slash == std::string::npos ? std::string() : path.substr(0, slash + 1)) + target;
    }
  }
  return path;
}

struct Entry {
  std::string lowerKey;
  std::string line;  // "Key=Value\r\n"
  bool written = false;
};

// Streams the current text (or none) into `out` with the entries in place.
class Merge {
 public:
  Merge(ScrambledWriter& out, std::string lowerSection, std::string header, std::vector<Entry>& entries)
      : out_(out), tracker_(std::move(lowerSection)), header_(std::move(header)), entries_(entries) {}

  void Run(LineStream* lines) {
    bool any = false;
    while (lines && lines->Next()) {
      any = true;
      const Place place = tracker_.Advance(*lines);
      if (place == Place::Header) sectionSeen_ = true;
      if (place == Place::After) {
        if (!sectionDone_) EndSection();
        lines->CopyRest(out_);
      } else if (place == Place::Before) {
        lines->SkipToPossibleHeader(&out_);
      } else if (place == Place::Header || !Inside(*lines)) {
        lines->CopyTo(out_);
      } else {
        continue;  // written or held back here
      }
      lastTerminated_ = lines->lastEndedInLineFeed();
    }
    if (!sectionSeen_) {
      if (any && !lastTerminated_) out_.Append("\r\n");
      out_.Append(header_);
      lastTerminated_ = true;
      EndSection();
    } else if (!sectionDone_) {
      EndSection();
    }
  }

 private:
  // A line inside the section: true when it was dealt with here.
  bool Inside(LineStream& lines) {
    if (lines.IsBlankLine() && lines.complete() && held_.size() < kMaxHeldBlankBytes) {
      held_.append(lines.raw());
      return true;
    }
    out_.AppendScrambled(held_);
    held_.clear();
    if (const auto key = lines.ScrambledKey()) {
      for (Entry& entry : entries_) {
        if (!entry.written && ScrambledEqualsIgnoringCase(*key, entry.lowerKey)) {
          out_.Append(entry.line);
          entry.written = true;
          lastTerminated_ = true;
          return true;
        }
      }
    }
    return false;
  }

  // New keys go after the section's last line that is not blank.
  void EndSection() {
    if (!lastTerminated_) out_.Append("\r\n");
    for (Entry& entry : entries_) {
      if (!entry.written) out_.Append(entry.line);
      entry.written = true;
    }
    out_.AppendScrambled(held_);
    held_.clear();
    sectionDone_ = true;
    lastTerminated_ = true;
  }

  ScrambledWriter& out_;
  SectionTracker tracker_;
  std::string header_;
  std::vector<Entry>& entries_;
  std::string held_;  // scrambled
  bool sectionSeen_ = false;
  bool sectionDone_ = false;
  bool lastTerminated_ = true;
};

bool Refused(int error) { return error == EACCES || error == EPERM || error == EROFS; }

}  // namespace

void ReplaceSectionKeys(FileSystem& fs, const std::string& path, const std::string& section,
                        const std::vector<std::pair<std::string, std::string>>& entries) {
  const std::string target = FollowLinks(fs, path);
  const auto slash = target.rfind('/');
  const std::string folderPath = slash == std::string::npos ? "." : target.substr(0, slash + 1);
  const std::string name = slash == std::string::npos ? target : target.substr(slash + 1);
  const std::string temporary = (slash == std::string::npos ? std::string() : folderPath) + "." + name + ".new";

  // One writer at a time per folder: the lock covers reading the current version through the rename.
  FileHandle folder(fs, fs.Open(folderPath, O_RDONLY | O_DIRECTORY | O_CLOEXEC));
  if (!folder) throw StorageError(kCannotWriteFile, path);
  int locked;
  while ((locked = fs.Flock(folder.get(), LOCK_EX)) != 0 && errno == EINTR) {
  }
  if (locked != 0) throw StorageError(kCannotWriteFile, path);

  OpenedFile current = OpenForReading(fs, target);
  if (current.kind == OpenedFile::Kind::NotRegular) throw StorageError(kCannotWriteFile, path);
  mode_t mode = 0;
  if (current.handle) {
    struct stat info {};
    if (fs.Fstat(current.handle->get(), &info) != 0) throw StorageError(kCannotOpenFile, path);
    mode = info.st_mode & 07777;
  }

  if (fs.Unlink(temporary) != 0 && errno != ENOENT) throw StorageError(Refused(errno) ? kCannotWriteFile : kCannotCreateFile, path);
  // A new file gets 0666 less the umask, as any file the player makes.
  FileHandle out(fs, fs.Open(temporary, O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0666));
  if (!out) throw StorageError(Refused(errno) ? kCannotWriteFile : kCannotCreateFile, path);

  const char* failure = nullptr;
  {
    std::vector<Entry> lines;
    for (const auto& [key, value] : entries) lines.push_back({LowerAscii(key), key + "=" + value + "\r\n"});
    ScrambledWriter writer(fs, out.get());
    std::optional<ScrambledReader> reader;
    std::optional<LineStream> stream;
    if (current.handle) stream.emplace(reader.emplace(fs, current.handle->get()));
    Merge(writer, LowerAscii(section), "[" + section + "]\r\n", lines).Run(stream ? &*stream : nullptr);
    if (reader && reader->failed()) failure = kCannotOpenFile;
    else if (!writer.Finish()) failure = kCannotWriteFile;
  }
  if (!failure && current.handle && fs.Fchmod(out.get(), mode) != 0) failure = kCannotWriteFile;
  if (!failure && fs.Fsync(out.get()) != 0) failure = kCannotWriteFile;
  if (!out.Close() && !failure) failure = kCannotWriteFile;
  if (!failure && fs.Rename(temporary, target) != 0) failure = kCannotWriteFile;
  if (failure) {
    fs.Unlink(temporary);
    throw StorageError(failure, path);
  }
  // The rename is durable once the folder is.
  if (fs.Fsync(folder.get()) != 0) throw StorageError(kCannotWriteFile, path);
}

}  // namespace vaxtorin
