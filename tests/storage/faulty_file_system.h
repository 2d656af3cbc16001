// A file system that makes one chosen call fail: the seam through which the storage tests run
// every failure path for real.
#pragma once

#include <unistd.h>

#include <cerrno>
#include <string>
#include <vector>

#include "storage/file_system.h"

namespace vaxtorin::testing {

class FaultyFileSystem : public FileSystem {
 public:
  enum class Fault {
    Error,       // the call fails with `error`
    ShortWrite,  // a write writes half of what it was given (other calls pass)
  };

  // Call number `failAt` (counted from 1 over every call) gets the fault; 0 for none.
  FaultyFileSystem(int failAt, Fault fault, int error = EIO) : failAt_(failAt), fault_(fault), error_(error) {}

  // The call the fault went into, if any.
  const std::string& hit() const { return hit_; }
  // Whether the run made fewer calls than the one chosen: then it went through unharmed.
  bool passedTheChosenCall() const { return calls_ >= failAt_; }

  int Open(const std::string& path, int flags, mode_t mode) override {
    if (Fails("open " + path)) return -1;
    return real_.Open(path, flags, mode);
  }
  int CreateTemporary(std::string& pathTemplate) override {
    if (Fails("create " + pathTemplate)) return -1;
    return real_.CreateTemporary(pathTemplate);
  }
  ssize_t ReadAt(int fd, void* buffer, std::size_t size, off_t offset) override {
    if (Fails("read")) return -1;
    return real_.ReadAt(fd, buffer, size, offset);
  }
  ssize_t Write(int fd, const void* data, std::size_t size) override {
    if (++calls_ == failAt_) {
      hit_ = "write";
      if (fault_ == Fault::ShortWrite) return real_.Write(fd, data, size / 2);
      errno = error_;
      return -1;
    }
    return real_.Write(fd, data, size);
  }
  int Fstat(int fd, struct stat* info) override { return Fails("fstat") ? -1 : real_.Fstat(fd, info); }
  int Fchmod(int fd, mode_t mode) override { return Fails("fchmod") ? -1 : real_.Fchmod(fd, mode); }
  int Fsync(int fd) override { return Fails("fsync") ? -1 : real_.Fsync(fd); }
  int Flock(int fd, int operation) override { return Fails("flock") ? -1 : real_.Flock(fd, operation); }
  int Close(int fd) override {
    const int result = real_.Close(fd);  // the descriptor goes either way, as with a real failed close
    return Fails("close") ? -1 : result;
  }
  int Rename(const std::string& from, const std::string& to) override {
    return Fails("rename") ? -1 : real_.Rename(from, to);
  }
  int Unlink(const std::string& path) override { return Fails("unlink " + path) ? -1 : real_.Unlink(path); }
  bool ListFolder(const std::string& path, std::vector<std::string>& names) override {
    return Fails("list " + path) ? false : real_.ListFolder(path, names);
  }
  int MakeFolder(const std::string& path, mode_t mode) override {
    return Fails("mkdir " + path) ? -1 : real_.MakeFolder(path, mode);
  }
  bool ReadLink(const std::string& path, std::string& target) override {
    if (Fails("readlink")) return false;
    return real_.ReadLink(path, target);
  }
  void Pause(int milliseconds) override { real_.Pause(milliseconds); }

 private:
  bool Fails(const std::string& call) {
    if (++calls_ != failAt_ || fault_ != Fault::Error) return false;
    hit_ = call;
    errno = error_;
    return true;
  }

  FileSystem& real_ = SystemFileSystem();
  int calls_ = 0;
  int failAt_;
  Fault fault_;
  int error_;
  std::string hit_;
};

}  // namespace vaxtorin::testing
