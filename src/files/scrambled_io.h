// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Vaxtorin Team
// The program's files as they pass to and from the disk: scrambled there, plain text above this
// layer. Memory stays at one block whatever a file's size.
#pragma once

#include <sys/types.h>

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "files/byte_stream.h"
#include "files/file_system.h"

namespace vaxtorin {

// A file at a path, opened for reading: a regular file, nothing there, or something that is no file
// of ours (a folder, a FIFO, a device).
struct OpenedFile {
  enum class Kind { Regular, None, NotRegular } kind = Kind::None;
  std::optional<FileHandle> handle;  // with Regular
  std::uint64_t size = 0;            // as fstat saw it when the file was opened
  mode_t mode = 0;                   // its permission bits
  uid_t owner = 0;                   // whose it is
  gid_t group = 0;
  dev_t device = 0;                  // which file it is
  ino_t inode = 0;
};

// Opens `path` for reading, the kernel following any link on the way, without waiting on a FIFO. A
// missing path is None; any other failure raises "ファイル <path> は開けません".
OpenedFile OpenForReading(FileSystem& fs, const std::string& path);
// The same for `name` in an open folder; `flags` may add O_NOFOLLOW. `path` names it in the error.
OpenedFile OpenForReadingAt(FileSystem& fs, int folder, const std::string& name, const std::string& path, int flags = 0);

// Reads a file's plain text, decoding each block as it comes in. It reads no further than the size
// the file had when it was opened: a file that keeps growing, or never ends (a /proc file reports
// no size), is read only that far.
class ScrambledReader final : public ByteSource {
 public:
  ScrambledReader(FileSystem& fs, const OpenedFile& file);
  // The next block of plain text; empty at the end, or after a read error.
  std::string_view NextBlock() override;
  bool failed() const override { return failed_; }
  void Rewind() override {
    offset_ = 0;
    rawFrom_ = rawEnd_ = 0;
    pieceEnd_ = kWholeBlock;
  }
  // Looks for the line in the scrambled bytes: what it passes over is never unscrambled.
  bool SkipToLineStartingWith(const LineStarts& starts, bool atLineStart) override;

 private:
  static constexpr std::size_t kWholeBlock = static_cast<std::size_t>(-1);

  // Reads the next block into block_, as it is on disk; its size, 0 at the end or after an error.
  std::size_t ReadRaw();

  FileSystem& fs_;
  int fd_;
  std::uint64_t offset_ = 0;
  std::uint64_t size_;
  std::vector<char> block_;
  // What of block_ is not handed out yet, still scrambled; after a skip, the next block handed out
  // ends at pieceEnd_, so that the rest can be passed over scrambled too.
  std::size_t rawFrom_ = 0;
  std::size_t rawEnd_ = 0;
  std::size_t pieceEnd_ = kWholeBlock;
  bool failed_ = false;
};

// Writes plain text to a descriptor, scrambling it on the way.
class ScrambledWriter final : public ByteSink {
 public:
  ScrambledWriter(FileSystem& fs, int fd);
  // Writes what is buffered; false when any write failed.
  bool Finish();

 protected:
  void Put(std::string_view plain) override;

 private:
  bool WriteBuffer();

  FileSystem& fs_;
  int fd_;
  std::vector<char> buffer_;
  std::size_t used_ = 0;
  bool failed_ = false;
};

}  // namespace vaxtorin
