// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Vaxtorin Team
// The few system calls the file layer makes, behind one interface, so that a test can make any of
// them fail. The program uses SystemFileSystem(); every call returns what its POSIX namesake does
// and leaves errno set the same way. Calls that take a folder descriptor and a name resolve the name
// in that folder, as the kernel does (openat(2) and its kin).
#pragma once

#include <sys/stat.h>
#include <sys/types.h>

#include <cstddef>
#include <string>
#include <utility>
#include <vector>

namespace vaxtorin {

class FileSystem {
 public:
  virtual ~FileSystem() = default;
  virtual int Open(const std::string& path, int flags, mode_t mode = 0) = 0;
  // openat(2); with O_TMPFILE, `name` is "." and the new file has no name.
  virtual int OpenAt(int folder, const std::string& name, int flags, mode_t mode = 0) = 0;
  // fstatat(2); with AT_EMPTY_PATH and an empty name, the descriptor's own file.
  virtual int StatAt(int folder, const std::string& name, struct stat* info, int flags) = 0;
  // readlinkat(2), as a string; false when it fails. An empty name reads the link that `folder`
  // itself is (a descriptor opened with O_PATH | O_NOFOLLOW).
  virtual bool ReadLinkAt(int folder, const std::string& name, std::string& target) = 0;
  // faccessat(2).
  virtual int AccessAt(int folder, const std::string& name, int mode, int flags) = 0;
  // linkat(2).
  virtual int LinkAt(int fromFolder, const std::string& from, int toFolder, const std::string& to, int flags) = 0;
  // renameat2(2): `flags` 0, RENAME_NOREPLACE or RENAME_EXCHANGE.
  virtual int RenameAt(int fromFolder, const std::string& from, int toFolder, const std::string& to, unsigned flags) = 0;
  // unlinkat(2) of a file.
  virtual int UnlinkAt(int folder, const std::string& name) = 0;
  virtual int MakeFolder(const std::string& path, mode_t mode) = 0;
  // The names in an open folder (readdir(3)), "." and ".." aside; false when it cannot be read.
  virtual bool ListFolder(int folder, std::vector<std::string>& names) = 0;
  // pread(2): reads at an offset, so that two readers of one descriptor do not disturb each other.
  virtual ssize_t ReadAt(int fd, void* buffer, std::size_t size, off_t offset) = 0;
  virtual ssize_t Write(int fd, const void* data, std::size_t size) = 0;
  virtual int Fstat(int fd, struct stat* info) = 0;
  virtual int Fchmod(int fd, mode_t mode) = 0;
  virtual int Fchown(int fd, uid_t owner, gid_t group) = 0;
  // fcntl(2)'s F_DUPFD_CLOEXEC: another descriptor of the same open file (and of its flock).
  virtual int Duplicate(int fd) = 0;
  virtual int Fsync(int fd) = 0;
  virtual int Flock(int fd, int operation) = 0;
  virtual int Close(int fd) = 0;
  // Sleeps: the wait between two tries of a lock that another process holds.
  virtual void Pause(int milliseconds) = 0;
  // Six characters of [A-Za-z0-9] that another name is unlikely to repeat.
  virtual std::string RandomCharacters() = 0;
};

// The real system calls.
FileSystem& SystemFileSystem();

// A descriptor of a FileSystem that closes itself.
class FileHandle {
 public:
  FileHandle() = default;
  FileHandle(FileSystem& fs, int fd) : fs_(&fs), fd_(fd) {}
  ~FileHandle() {
    if (fd_ >= 0) fs_->Close(fd_);
  }
  FileHandle(FileHandle&& other) noexcept : fs_(other.fs_), fd_(std::exchange(other.fd_, -1)) {}
  FileHandle& operator=(FileHandle&& other) noexcept {
    if (this != &other) {
      if (fd_ >= 0) fs_->Close(fd_);
      fs_ = other.fs_;
      fd_ = std::exchange(other.fd_, -1);
    }
    return *this;
  }

  int get() const { return fd_; }
  explicit operator bool() const { return fd_ >= 0; }
  // Closes now and says whether the close went well (a late write error shows here).
  bool Close() { return fs_->Close(std::exchange(fd_, -1)) == 0; }

 private:
  FileSystem* fs_ = nullptr;
  int fd_ = -1;
};

// Writes all of `size` bytes, going on after a short write; false on any error.
bool WriteAll(FileSystem& fs, int fd, const char* data, std::size_t size);

// The folder part of a path, with its trailing '/' ("./" for a bare name), and the name after it.
std::string FolderOf(const std::string& path);
std::string NameOf(const std::string& path);

}  // namespace vaxtorin
