// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Vaxtorin Team
// The program's files as they pass to and from the disk.
#include "files/scrambled_io.h"

#include <fcntl.h>

#include <algorithm>
#include <cerrno>
#include <cstring>

#include "files/scramble.h"
#include "files/storage_error.h"

namespace vaxtorin {
namespace {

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

// A block no larger than the file: a settings file of a few hundred bytes needs no 256 KiB.
ScrambledReader::ScrambledReader(FileSystem& fs, const OpenedFile& file)
    : fs_(fs),
      fd_(file.handle ? file.handle->get() : -1),
      size_(file.handle ? file.size : 0),
      block_(static_cast<std::size_t>(std::clamp<std::uint64_t>(size_, 1, kBlockBytes))) {}

std::string_view ScrambledReader::NextBlock() {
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
    ScrambleBytes(block_.data(), static_cast<std::size_t>(got));
    return {block_.data(), static_cast<std::size_t>(got)};
  }
  return {};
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
