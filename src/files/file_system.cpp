// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Vaxtorin Team
// The real system calls behind FileSystem.
#include "files/file_system.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/random.h>
#include <unistd.h>

#include <cerrno>
#include <climits>
#include <cstdint>
#include <cstdio>
#include <ctime>

namespace vaxtorin {
namespace {

// Carries out the file layer's system calls and provides the helpers that build on them. Simple
// calls go straight to their POSIX namesake; reading a link, listing a folder, pausing and drawing
// random characters take some work of their own. The class holds no state, so one shared instance
// serves every caller. WriteAll works through the FileSystem interface and so behaves the same on
// a substitute, while FolderOf and NameOf only cut strings.
class PosixFileSystem final : public FileSystem {
 public:
  int Open(const std::string& path, int flags, mode_t mode) override { return ::open(path.c_str(), flags, mode); }
  int OpenAt(int folder, const std::string& name, int flags, mode_t mode) override {
    return ::openat(folder, name.c_str(), flags, mode);
  }
  int StatAt(int folder, const std::string& name, struct stat* info, int flags) override {
    return ::fstatat(folder, name.c_str(), info, flags);
  }
  bool ReadLinkAt(int folder, const std::string& name, std::string& target) override {
    char buffer[PATH_MAX];
    const ssize_t length = ::readlinkat(folder, name.c_str(), buffer, sizeof buffer);
    if (length < 0) return false;
    // readlinkat puts no terminating NUL after the target, so the length it returns marks the end.
    target.assign(buffer, static_cast<std::size_t>(length));
    return true;
  }
  int AccessAt(int folder, const std::string& name, int mode, int flags) override {
    return ::faccessat(folder, name.c_str(), mode, flags);
  }
  int LinkAt(int fromFolder, const std::string& from, int toFolder, const std::string& to, int flags) override {
    return ::linkat(fromFolder, from.c_str(), toFolder, to.c_str(), flags);
  }
  int RenameAt(int fromFolder, const std::string& from, int toFolder, const std::string& to, unsigned flags) override {
    // A plain replacing rename goes through renameat, so that only the renames with flags depend
    // on renameat2 and on the file system's support for them.
    if (flags == 0) return ::renameat(fromFolder, from.c_str(), toFolder, to.c_str());
    return ::renameat2(fromFolder, from.c_str(), toFolder, to.c_str(), flags);
  }
  int UnlinkAt(int folder, const std::string& name) override { return ::unlinkat(folder, name.c_str(), 0); }
  int MakeFolder(const std::string& path, mode_t mode) override { return ::mkdir(path.c_str(), mode); }
  // The copy shares its read position with `folder`, hence the rewind: without it a second listing
  // of the same descriptor would start where the first one ended. Names are appended, and `names`
  // is not cleared first.
  bool ListFolder(int folder, std::vector<std::string>& names) override {
    // fdopendir takes the descriptor it is given: it gets a copy, which closedir closes.
    const int copy = ::fcntl(folder, F_DUPFD_CLOEXEC, 0);
    if (copy < 0) return false;
    DIR* listing = ::fdopendir(copy);
    if (!listing) {
      ::close(copy);
      return false;
    }
    ::rewinddir(listing);
    while (const dirent* entry = ::readdir(listing)) {
      const std::string name = entry->d_name;
      if (name != "." && name != "..") names.push_back(name);
    }
    ::closedir(listing);
    return true;
  }
  ssize_t ReadAt(int fd, void* buffer, std::size_t size, off_t offset) override {
    return ::pread(fd, buffer, size, offset);
  }
  ssize_t Write(int fd, const void* data, std::size_t size) override { return ::write(fd, data, size); }
  int Fstat(int fd, struct stat* info) override { return ::fstat(fd, info); }
  int Fchmod(int fd, mode_t mode) override { return ::fchmod(fd, mode); }
  int Fchown(int fd, uid_t owner, gid_t group) override { return ::fchown(fd, owner, group); }
  int Duplicate(int fd) override { return ::fcntl(fd, F_DUPFD_CLOEXEC, 0); }
  int Fsync(int fd) override { return ::fsync(fd); }
  int Flock(int fd, int operation) override { return ::flock(fd, operation); }
  int Close(int fd) override { return ::close(fd); }
  void Pause(int milliseconds) override {
    // 1500 ms becomes 1 s and 500,000,000 ns; the nanoseconds must stay below one second or
    // nanosleep rejects them.
    timespec wait{milliseconds / 1000, (milliseconds % 1000) * 1'000'000L};
    // When a signal interrupts the sleep, nanosleep stores the remaining time in `wait`, so the
    // next round sleeps only for the rest.
    while (::nanosleep(&wait, &wait) != 0 && errno == EINTR) {
    }
  }
  std::string RandomCharacters() override {
    static constexpr char kAlphabet[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789";
    unsigned char bytes[6] = {};
    // GRND_NONBLOCK makes the call fail at once instead of waiting for the kernel's random pool; a
    // short result is treated as a failure too.
    if (::getrandom(bytes, sizeof bytes, GRND_NONBLOCK) != static_cast<ssize_t>(sizeof bytes)) {
      // No entropy yet (early boot): the time and the process tell copies apart well enough here.
      timespec now{};
      ::clock_gettime(CLOCK_MONOTONIC, &now);
      // 64 bits on every architecture (unsigned long has 32 on i386 and armhf, where the shift by 56
      // below would be undefined).
      std::uint64_t mix = static_cast<std::uint64_t>(now.tv_nsec) ^ (static_cast<std::uint64_t>(::getpid()) << 20);
      for (unsigned char& byte : bytes) {
        // Each byte combines the low byte of `mix` before the step with its top byte after the
        // step.
        byte = static_cast<unsigned char>(mix);
        mix = mix * UINT64_C(6364136223846793005) + UINT64_C(1442695040888963407);
        byte ^= static_cast<unsigned char>(mix >> 56);
      }
    }
    std::string characters;
    // Subtracting 1 leaves out the string's terminating NUL, so the remainder is taken by 62: byte
    // 255 gives index 7, "H". The first eight characters come up slightly more often, which
    // matters little for telling names apart.
    for (unsigned char byte : bytes) characters += kAlphabet[byte % (sizeof kAlphabet - 1)];
    return characters;
  }
};

}  // namespace

FileSystem& SystemFileSystem() {
  // Built on the first call and kept until the program ends, so the reference may be stored.
  static PosixFileSystem system;
  return system;
}

bool WriteAll(FileSystem& fs, int fd, const char* data, std::size_t size) {
  while (size > 0) {
    const ssize_t written = fs.Write(fd, data, size);
    if (written < 0) {
      // An interrupted call wrote nothing, so the same bytes are tried again.
      if (errno == EINTR) continue;
      return false;
    }
    if (written == 0) {
      // A write of zero bytes sets no errno; it is reported as a full disk so that the loop ends
      // and the caller finds a meaningful error.
      errno = ENOSPC;
      return false;
    }
    // After 4 of 10 bytes, the next round starts at the fifth with 6 left.
    data += written;
    size -= static_cast<std::size_t>(written);
  }
  return true;
}

// "/a/b.ini" gives "/a/", and "b.ini" gives "./". A path that ends in a slash comes back whole,
// with an empty NameOf, so strip the slash first when the last folder is meant.
std::string FolderOf(const std::string& path) {
  const auto slash = path.rfind('/');
  return slash == std::string::npos ? "./" : path.substr(0, slash + 1);
}

std::string NameOf(const std::string& path) {
  const auto slash = path.rfind('/');
  return slash == std::string::npos ? path : path.substr(slash + 1);
}

}  // namespace vaxtorin
