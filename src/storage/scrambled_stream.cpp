// Scrambled files as streams of their plain text.
#include "storage/scrambled_stream.h"

#include <fcntl.h>

#include <algorithm>
#include <cerrno>
#include <cstring>

#include "storage/scramble.h"
#include "storage/storage_error.h"

namespace vaxtorin {
namespace {

// Opens regular files and moves their bytes in blocks of up to 131072. The reader hands out bytes
// as they lie on disk; the writer gathers plain or already scrambled bytes in one buffer through
// Put. Neither closes its descriptor. Finish must come last, since a partly filled buffer is
// written only there.
constexpr std::size_t kBlockBytes = 1 << 17;

}  // namespace

OpenedFile OpenForReading(FileSystem& fs, const std::string& path) {
  // Non-blocking, so that a FIFO at the path does not wait for a writer.
  FileHandle handle(fs, fs.Open(path, O_RDONLY | O_NONBLOCK | O_CLOEXEC));
  if (!handle) {
    // ENOTDIR means that a part of the path is not a folder, which counts as a missing file.
    if (errno == ENOENT || errno == ENOTDIR) return {};
    throw StorageError(kCannotOpenFile, path);
  }
  struct stat info {};
  // Asks the open descriptor, not the path, so the answer is about the very file that will be
  // read.
  if (fs.Fstat(handle.get(), &info) != 0) throw StorageError(kCannotOpenFile, path);
  if (!S_ISREG(info.st_mode)) return {OpenedFile::Kind::NotRegular, std::nullopt};
  return {OpenedFile::Kind::Regular, std::move(handle)};
}

ScrambledReader::ScrambledReader(FileSystem& fs, int fd) : fs_(fs), fd_(fd), block_(kBlockBytes) {}

std::string_view ScrambledReader::NextBlock() {
  if (failed_) return {};
  for (;;) {
    const ssize_t got = fs_.Read(fd_, block_.data(), block_.size());
    // A signal interrupted the read; this is no failure, so it is tried again.
    if (got < 0 && errno == EINTR) continue;
    if (got < 0) {
      failed_ = true;
      return {};
    }
    // The view points into block_ and holds only until the next call. At the end of the file got
    // is 0 and the view empty.
    return {block_.data(), static_cast<std::size_t>(got)};
  }
}

ScrambledWriter::ScrambledWriter(FileSystem& fs, int fd) : fs_(fs), fd_(fd), buffer_(kBlockBytes) {}

template <typename Copy>
void ScrambledWriter::Put(std::string_view bytes, Copy copy) {
  while (!bytes.empty() && !failed_) {
    // With 131000 bytes buffered, 100 more are split: 72 fill the block, which is written, and 28
    // start the next.
    const std::size_t take = std::min(bytes.size(), buffer_.size() - used_);
    copy(buffer_.data() + used_, bytes.data(), take);
    used_ += take;
    bytes.remove_prefix(take);
    if (used_ == buffer_.size()) WriteBuffer();
  }
}

void ScrambledWriter::Append(std::string_view plain) {
  Put(plain, [](char* to, const char* from, std::size_t size) {
    std::memcpy(to, from, size);
    // Scrambles the copy, so the caller's text stays plain.
    ScrambleBytes(to, size);
  });
}

void ScrambledWriter::AppendScrambled(std::string_view scrambled) {
  Put(scrambled, [](char* to, const char* from, std::size_t size) { std::memcpy(to, from, size); });
}

bool ScrambledWriter::Finish() { return WriteBuffer(); }

bool ScrambledWriter::WriteBuffer() {
  // A failure sticks: later bytes are dropped and Finish returns false.
  if (!failed_ && used_ > 0) failed_ = !WriteAll(fs_, fd_, buffer_.data(), used_);
  used_ = 0;
  return !failed_;
}

}  // namespace vaxtorin
