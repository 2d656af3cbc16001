// Scrambled files as streams: read in blocks as they lie on disk, written from plain text or from
// bytes already scrambled. Memory stays at one block whatever the file's size.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "storage/file_system.h"

namespace vaxtorin {

// A file at a path, opened for reading: a regular file, nothing there, or something unreadable.
struct OpenedFile {
  enum class Kind { Regular, None, NotRegular } kind = Kind::None;
  std::optional<FileHandle> handle;  // with Regular
};

// Opens `path` for reading (following links). A missing path is None; a folder, FIFO or device is
// NotRegular; any other failure raises "ファイル <path> は開けません".
OpenedFile OpenForReading(FileSystem& fs, const std::string& path);

class ScrambledReader {
 public:
  ScrambledReader(FileSystem& fs, int fd);
  // The next block of the file as it lies on disk, scrambled; empty at the end of the file or
  // after a read error.
  std::string_view NextBlock();
  bool failed() const { return failed_; }

 private:
  FileSystem& fs_;
  int fd_;
  std::vector<char> block_;
  bool failed_ = false;
};

class ScrambledWriter {
 public:
  ScrambledWriter(FileSystem& fs, int fd);
  void Append(std::string_view plain);
  void AppendScrambled(std::string_view scrambled);
  // Writes what is buffered; false when any write failed.
  bool Finish();

 private:
  template <typename Copy>
  void Put(std::string_view bytes, Copy copy);
  bool WriteBuffer();

  FileSystem& fs_;
  int fd_;
  std::vector<char> buffer_;
  std::size_t used_ = 0;
  bool failed_ = false;
};

}  // namespace vaxtorin
