// The few system calls the file layer makes, behind one interface, so that a test can make any of
// them fail. The program uses SystemFileSystem(); every call returns what its POSIX namesake does
// and leaves errno set the same way.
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
  // mkostemp(3) with O_CLOEXEC: a new file of mode 0600 at `pathTemplate`, whose trailing
  // "XXXXXX" it replaces.
  virtual int CreateTemporary(std::string& pathTemplate) = 0;
  // pread(2): reads at an offset, so that two readers of one descriptor do not disturb each other.
  virtual ssize_t ReadAt(int fd, void* buffer, std::size_t size, off_t offset) = 0;
  virtual ssize_t Write(int fd, const void* data, std::size_t size) = 0;
  virtual int Fstat(int fd, struct stat* info) = 0;
  virtual int Fchmod(int fd, mode_t mode) = 0;
  virtual int Fsync(int fd) = 0;
  virtual int Flock(int fd, int operation) = 0;
  virtual int Close(int fd) = 0;
  virtual int Rename(const std::string& from, const std::string& to) = 0;
  virtual int Unlink(const std::string& path) = 0;
  virtual int MakeFolder(const std::string& path, mode_t mode) = 0;
  // The names in a folder (readdir(3)), "." and ".." aside; false when it cannot be read.
  virtual bool ListFolder(const std::string& path, std::vector<std::string>& names) = 0;
  // readlink(2), as a string; false when `path` is no link.
  virtual bool ReadLink(const std::string& path, std::string& target) = 0;
  // Sleeps: the wait between two tries of a lock that another process holds.
  virtual void Pause(int milliseconds) = 0;
};

// The real system calls.
FileSystem& SystemFileSystem();

// A descriptor of a FileSystem that closes itself.
class FileHandle {
 public:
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
  FileSystem* fs_;
  int fd_;
};

// Writes all of `size` bytes, going on after a short write; false on any error.
bool WriteAll(FileSystem& fs, int fd, const char* data, std::size_t size);

}  // namespace vaxtorin
