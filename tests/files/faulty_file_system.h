// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Vaxtorin Team
// A file system that makes one chosen call fail, and that can play a file system without unnamed
// files or without modes: the seam through which the storage tests run every failure path for real.
#pragma once

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <string>
#include <vector>

#include "files/file_system.h"

namespace vaxtorin::testing {

class FaultyFileSystem : public FileSystem {
 public:
  enum class Fault {
    Error,       // the call fails with `error`
    ShortWrite,  // a write writes half of what it was given (other calls pass)
  };
  // What the file system can do, besides failing the chosen call.
  struct Kind {
    bool unnamedFiles = true;   // O_TMPFILE
    bool linkByDescriptor = true;  // linkat of a descriptor, directly or through /proc
    bool modes = true;          // fchmod; without, every file reads as mode 0700 (FAT through FUSE)
  };

  // Call number `failAt` (counted from 1 over every call) gets the fault; 0 for none.
  FaultyFileSystem(int failAt, Fault fault, int error = EIO) : failAt_(failAt), fault_(fault), error_(error) {}
  FaultyFileSystem(int failAt, Fault fault, int error, Kind kind) : failAt_(failAt), fault_(fault), error_(error), kind_(kind) {}

  // The call the fault went into, if any.
  const std::string& hit() const { return hit_; }
  // Whether the run made fewer calls than the one chosen: then it went through unharmed.
  bool passedTheChosenCall() const { return calls_ >= failAt_; }

  int Open(const std::string& path, int flags, mode_t mode) override {
    if (Fails("open " + path)) return -1;
    return real_.Open(path, flags, mode);
  }
  int OpenAt(int folder, const std::string& name, int flags, mode_t mode) override {
    const bool unnamed = (flags & O_TMPFILE) == O_TMPFILE;
    if (Fails((unnamed ? "open unnamed in " : "open ") + name)) return -1;
    if (unnamed && !kind_.unnamedFiles) {
      errno = EOPNOTSUPP;
      return -1;
    }
    return real_.OpenAt(folder, name, flags, mode);
  }
  int StatAt(int folder, const std::string& name, struct stat* info, int flags) override {
    if (Fails("stat " + name)) return -1;
    return OneMode(info, real_.StatAt(folder, name, info, flags));
  }
  bool ReadLinkAt(int folder, const std::string& name, std::string& target) override {
    return Fails("readlink") ? false : real_.ReadLinkAt(folder, name, target);
  }
  int AccessAt(int folder, const std::string& name, int mode, int flags) override {
    return Fails("access " + name) ? -1 : real_.AccessAt(folder, name, mode, flags);
  }
  int LinkAt(int fromFolder, const std::string& from, int toFolder, const std::string& to, int flags) override {
    if (Fails("link " + to)) return -1;
    if (!kind_.linkByDescriptor) {
      errno = ENOENT;
      return -1;
    }
    return real_.LinkAt(fromFolder, from, toFolder, to, flags);
  }
  int RenameAt(int fromFolder, const std::string& from, int toFolder, const std::string& to, unsigned flags) override {
    return Fails("rename " + from) ? -1 : real_.RenameAt(fromFolder, from, toFolder, to, flags);
  }
  int UnlinkAt(int folder, const std::string& name) override {
    return Fails("unlink " + name) ? -1 : real_.UnlinkAt(folder, name);
  }
  int MakeFolder(const std::string& path, mode_t mode) override {
    return Fails("mkdir " + path) ? -1 : real_.MakeFolder(path, mode);
  }
  bool ListFolder(int folder, std::vector<std::string>& names) override {
    return Fails("list") ? false : real_.ListFolder(folder, names);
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
  int Fstat(int fd, struct stat* info) override { return Fails("fstat") ? -1 : OneMode(info, real_.Fstat(fd, info)); }
  int Fchmod(int fd, mode_t mode) override {
    if (Fails("fchmod")) return -1;
    if (!kind_.modes) {
      errno = ENOSYS;
      return -1;
    }
    return real_.Fchmod(fd, mode);
  }
  int Fchown(int fd, uid_t owner, gid_t group) override { return Fails("fchown") ? -1 : real_.Fchown(fd, owner, group); }
  int Duplicate(int fd) override { return Fails("dup") ? -1 : real_.Duplicate(fd); }
  int Fsync(int fd) override { return Fails("fsync") ? -1 : real_.Fsync(fd); }
  int Flock(int fd, int operation) override { return Fails("flock") ? -1 : real_.Flock(fd, operation); }
  int Close(int fd) override {
    const int result = real_.Close(fd);  // the descriptor goes either way, as with a real failed close
    return Fails("close") ? -1 : result;
  }
  void Pause(int milliseconds) override { real_.Pause(milliseconds); }
  std::string RandomCharacters() override { return real_.RandomCharacters(); }

 private:
  // What a file system without modes reports.
  int OneMode(struct stat* info, int result) const {
    if (result == 0 && !kind_.modes && !S_ISLNK(info->st_mode)) info->st_mode = (info->st_mode & S_IFMT) | 0700;
    return result;
  }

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
  Kind kind_;
  std::string hit_;
};

}  // namespace vaxtorin::testing
