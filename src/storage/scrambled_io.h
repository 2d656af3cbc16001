// The program's files as they pass to and from the disk: scrambled there, plain text above this
// layer. Memory stays at one block whatever a file's size.
#pragma once

#include <sys/types.h>

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "storage/file_system.h"

namespace vaxtorin {

// A file at a path, opened for reading: a regular file, nothing there, or something that is no file
// of ours (a folder, a FIFO, a device).
struct OpenedFile {
  enum class Kind { Regular, None, NotRegular } kind = Kind::None;
  std::optional<FileHandle> handle;  // with Regular
  std::uint64_t size = 0;            // as fstat saw it when the file was opened
  mode_t mode = 0;                   // its permission bits
};

// Opens `path` for reading, following links, without waiting on a FIFO. A missing path is None;
// any other failure raises "ファイル <path> は開けません".
OpenedFile OpenForReading(FileSystem& fs, const std::string& path);

// Reads a file's plain text, decoding each block as it comes in. It reads no further than the size
// the file had when it was opened: a file that keeps growing, or never ends (a /proc file reports
// no size), is read only that far.
class ScrambledReader {
 public:
  ScrambledReader(FileSystem& fs, const OpenedFile& file);
  // The next block of plain text; empty at the end, or after a read error.
  std::string_view NextBlock();
  bool failed() const { return failed_; }

 private:
  FileSystem& fs_;
  int fd_;
  std::uint64_t offset_ = 0;
  std::uint64_t size_;
  std::vector<char> block_;
  bool failed_ = false;
};

// Writes plain text to a descriptor, scrambling it on the way.
class ScrambledWriter {
 public:
  ScrambledWriter(FileSystem& fs, int fd);
  void Append(std::string_view plain);
  // The last plain byte appended so far, or -1 before the first.
  int lastByte() const { return last_; }
  // Writes what is buffered; false when any write failed.
  bool Finish();

 private:
  bool WriteBuffer();

  FileSystem& fs_;
  int fd_;
  std::vector<char> buffer_;
  std::size_t used_ = 0;
  int last_ = -1;
  bool failed_ = false;
};

}  // namespace vaxtorin
