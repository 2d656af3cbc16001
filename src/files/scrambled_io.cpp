// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Vaxtorin Team
// The program's files as they pass to and from the disk.
#include "files/scrambled_io.h"

#include <fcntl.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <utility>

#include "files/scramble.h"
#include "files/storage_error.h"

namespace vaxtorin {
namespace {

// A read block stays small enough for the processor's cache, where the kernel's copy, the scramble
// and the search for lines find it: a large file reads markedly faster in 64 KiB than in 256 KiB.
constexpr std::size_t kReadBlockBytes = 1 << 16;
// What a reader unscrambles of the line a skip stopped at, and after it, before it looks again.
constexpr std::size_t kPieceBytes = 512;
// What the writer gathers before each write.
constexpr std::size_t kBlockBytes = 1 << 18;

OpenedFile Opened(FileSystem& fs, FileHandle handle, const std::string& path) {
  if (!handle) {
    if (errno == ENOENT || errno == ENOTDIR) return {};
    throw StorageError(kCannotOpenFile, path);
  }
  struct stat info {};
  if (fs.Fstat(handle.get(), &info) != 0) throw StorageError(kCannotOpenFile, path);
  if (!S_ISREG(info.st_mode)) return {.kind = OpenedFile::Kind::NotRegular, .handle = std::nullopt};
  return {.kind = OpenedFile::Kind::Regular,
          .handle = std::move(handle),
          .size = static_cast<std::uint64_t>(std::max<off_t>(info.st_size, 0)),
          .mode = info.st_mode & 07777,
          .owner = info.st_uid,
          .group = info.st_gid,
          .device = info.st_dev,
          .inode = info.st_ino};
}

}  // namespace

OpenedFile OpenForReading(FileSystem& fs, const std::string& path) {
  return Opened(fs, FileHandle(fs, fs.Open(path, O_RDONLY | O_NONBLOCK | O_CLOEXEC)), path);
}

OpenedFile OpenForReadingAt(FileSystem& fs, int folder, const std::string& name, const std::string& path, int flags) {
  return Opened(fs, FileHandle(fs, fs.OpenAt(folder, name, O_RDONLY | O_NONBLOCK | O_CLOEXEC | flags)), path);
}

// A block no larger than the file: a settings file of a few hundred bytes needs no 64 KiB.
ScrambledReader::ScrambledReader(FileSystem& fs, const OpenedFile& file)
    : fs_(fs),
      fd_(file.handle ? file.handle->get() : -1),
      size_(file.handle ? file.size : 0),
      block_(static_cast<std::size_t>(std::clamp<std::uint64_t>(size_, 1, kReadBlockBytes))) {}

std::size_t ScrambledReader::ReadRaw() {
  while (!failed_ && offset_ < size_) {
    const std::size_t wanted = static_cast<std::size_t>(std::min<std::uint64_t>(block_.size(), size_ - offset_));
    const ssize_t got = fs_.ReadAt(fd_, block_.data(), wanted, static_cast<off_t>(offset_));
    if (got < 0 && errno == EINTR) continue;
    if (got < 0) {
      failed_ = true;
      break;
    }
    if (got == 0) break;  // shorter than it was: what is there is all there is
    offset_ += static_cast<std::uint64_t>(got);
    return static_cast<std::size_t>(got);
  }
  return 0;
}

std::string_view ScrambledReader::NextBlock() {
  if (rawFrom_ == rawEnd_) {
    rawFrom_ = 0;
    rawEnd_ = ReadRaw();
  }
  const std::size_t end = std::min(rawEnd_, std::exchange(pieceEnd_, kWholeBlock));
  char* const piece = block_.data() + rawFrom_;
  const std::size_t size = end - rawFrom_;
  ScrambleBytes(piece, size);
  rawFrom_ = end;
  return {piece, size};
}

bool ScrambledReader::SkipToLineStartingWith(const LineStarts& starts, bool atLineStart) {
  const auto masked = [](char c) { return static_cast<char>(static_cast<unsigned char>(c) ^ kScrambleMask); };
  while (true) {
    if (rawFrom_ == rawEnd_) {
      rawFrom_ = 0;
      rawEnd_ = ReadRaw();
      if (rawEnd_ == 0) return true;
    }
    const std::string_view raw(block_.data() + rawFrom_, rawEnd_ - rawFrom_);
    std::size_t from = std::string_view::npos;
    if (atLineStart && starts.contains(masked(raw.front()))) {
      from = 0;
    } else if (const std::size_t at = FindLineFeedBeforeMasked(raw, starts, kScrambleMask); at != std::string_view::npos) {
      from = at + 1;
    }
    if (from != std::string_view::npos) {
      rawFrom_ += from;
      pieceEnd_ = rawFrom_ + kPieceBytes;
      return true;
    }
    atLineStart = raw.back() == masked('\n');
    rawFrom_ = rawEnd_;
  }
}

ScrambledWriter::ScrambledWriter(FileSystem& fs, int fd) : fs_(fs), fd_(fd) {}

// The buffer grows with what is written, to a block, and is written out whole.
void ScrambledWriter::Put(std::string_view plain) {
  while (!plain.empty() && !failed_) {
    if (buffer_.size() == used_) buffer_.resize(std::min(std::max(used_ + plain.size(), 2 * used_), kBlockBytes));
    const std::size_t take = std::min(plain.size(), buffer_.size() - used_);
    std::memcpy(buffer_.data() + used_, plain.data(), take);
    used_ += take;
    plain.remove_prefix(take);
    if (used_ == kBlockBytes) WriteBuffer();
  }
}

bool ScrambledWriter::Finish() { return WriteBuffer(); }

bool ScrambledWriter::WriteBuffer() {
  // Scrambled a whole buffer at a time, not line by line.
  ScrambleBytes(buffer_.data(), used_);
  if (!failed_ && used_ > 0) failed_ = !WriteAll(fs_, fd_, buffer_.data(), used_);
  used_ = 0;
  return !failed_;
}

}  // namespace vaxtorin
