// The real system calls behind FileSystem.
#include "storage/file_system.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>
#include <climits>
#include <cstdlib>
#include <ctime>

namespace vaxtorin {
namespace {

class PosixFileSystem final : public FileSystem {
 public:
  int Open(const std::string& path, int flags, mode_t mode) override { return ::open(path.c_str(), flags, mode); }
  // mkostemp writes the chosen characters over the X's in the string's own buffer, so the caller's
  // string then names the real file; TemporaryFile needs that for its rename and unlink.
  int CreateTemporary(std::string& pathTemplate) override { return ::mkostemp(pathTemplate.data(), O_CLOEXEC); }
  ssize_t ReadAt(int fd, void* buffer, std::size_t size, off_t offset) override {
    return ::pread(fd, buffer, size, offset);
  }
  ssize_t Write(int fd, const void* data, std::size_t size) override { return ::write(fd, data, size); }
  int Fstat(int fd, struct stat* info) override { return ::fstat(fd, info); }
  int Fchmod(int fd, mode_t mode) override { return ::fchmod(fd, mode); }
  int Fsync(int fd) override { return ::fsync(fd); }
  // The lock belongs to the open descriptor, so closing the folder's handle releases it.
  int Flock(int fd, int operation) override { return ::flock(fd, operation); }
  int Close(int fd) override { return ::close(fd); }
  int Rename(const std::string& from, const std::string& to) override { return ::rename(from.c_str(), to.c_str()); }
  int Unlink(const std::string& path) override { return ::unlink(path.c_str()); }
  int MakeFolder(const std::string& path, mode_t mode) override { return ::mkdir(path.c_str(), mode); }
  bool ListFolder(const std::string& path, std::vector<std::string>& names) override {
    DIR* folder = ::opendir(path.c_str());
    if (!folder) return false;
    while (const dirent* entry = ::readdir(folder)) {
      // Copied at once, because the next readdir may overwrite the entry.
      const std::string name = entry->d_name;
      if (name != "." && name != "..") names.push_back(name);
    }
    ::closedir(folder);
    return true;
  }
  bool ReadLink(const std::string& path, std::string& target) override {
    char buffer[PATH_MAX];
    const ssize_t length = ::readlink(path.c_str(), buffer, sizeof buffer);
    if (length < 0) return false;
    // readlink adds no terminating null, so the length it returned sets the string's end.
    target.assign(buffer, static_cast<std::size_t>(length));
    return true;
  }
  void Pause(int milliseconds) override {
    // The nanosecond field must stay below one second, hence the split: 20 ms gives 0 s and
    // 20,000,000 ns.
    timespec wait{milliseconds / 1000, (milliseconds % 1000) * 1'000'000L};
    // A signal ends the sleep early and leaves the remaining time in `wait`, so the next turn
    // sleeps only the rest.
    while (::nanosleep(&wait, &wait) != 0 && errno == EINTR) {
    }
  }
};

}  // namespace

FileSystem& SystemFileSystem() {
  // Built on the first call and kept until the program exits, so a FileHandle may hold its
  // address.
  static PosixFileSystem system;
  return system;
}

bool WriteAll(FileSystem& fs, int fd, const char* data, std::size_t size) {
  while (size > 0) {
    const ssize_t written = fs.Write(fd, data, size);
    if (written < 0) {
      // The interrupted call wrote nothing, so the same bytes are tried again.
      if (errno == EINTR) continue;
      return false;
    }
    // Without this exit a write that makes no progress would loop forever; errno is set because a
    // zero return leaves none.
    if (written == 0) {
      errno = ENOSPC;
      return false;
    }
    // After 60 of 100 bytes, the next turn writes the last 40.
    data += written;
    size -= static_cast<std::size_t>(written);
  }
  return true;
}

}  // namespace vaxtorin
