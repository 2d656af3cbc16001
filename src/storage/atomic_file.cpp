// Replacing a file in one step.
#include "storage/atomic_file.h"

#include <fcntl.h>
#include <sys/file.h>

#include <cerrno>
#include <fstream>
#include <string_view>
#include <vector>

#include "storage/storage_error.h"

namespace vaxtorin {
namespace {

constexpr int kMaxLinks = 40;
// Short, so that it fits beside any name a folder can hold.
constexpr const char* kTemporaryName = ".vaxtorin-XXXXXX";

// The file a path names once every link on the way is followed (the target need not exist yet).
std::string FollowLinks(FileSystem& fs, std::string path) {
  std::string target;
  for (int hop = 0; hop < kMaxLinks && fs.ReadLink(path, target); ++hop) {
    if (target.starts_with('/')) {
      path = target;
    } else {
      const auto slash = path.rfind('/');
      path = (slash == std::string::npos ? std::string() : path.substr(0, slash + 1)) + target;
    }
  }
  return path;
}

std::string FolderOf(const std::string& path) {
  const auto slash = path.rfind('/');
  return slash == std::string::npos ? "./" : path.substr(0, slash + 1);
}

// The process's file creation mask, from the kernel's record (umask(2) would change it for a moment,
// under the feet of any other thread).
mode_t CurrentUmask() {
  std::ifstream status("/proc/self/status");
  for (std::string line; std::getline(status, line);) {
    if (line.starts_with("Umask:")) return static_cast<mode_t>(std::stoul(line.substr(6), nullptr, 8));
  }
  return 022;
}

// A temporary file of ours that a run killed while it wrote left behind: while the folder's lock is
// held, no other copy of the program writes one here.
void RemoveLeftovers(FileSystem& fs, const std::string& folder) {
  std::vector<std::string> names;
  if (!fs.ListFolder(folder, names)) return;
  const std::string_view pattern = kTemporaryName;
  for (const std::string& name : names) {
    if (name.size() == pattern.size() && name.starts_with(pattern.substr(0, pattern.find('X')))) fs.Unlink(folder + name);
  }
}

bool Refused(int error) { return error == EACCES || error == EPERM || error == EROFS; }

// Takes the folder's lock, waiting at most kLockWaitMs for a holder to let go.
bool LockFolder(FileSystem& fs, int folder) {
  for (int waited = 0;; waited += kLockRetryMs) {
    if (fs.Flock(folder, LOCK_EX | LOCK_NB) == 0) return true;
    if (errno != EWOULDBLOCK && errno != EINTR) return false;
    if (waited >= kLockWaitMs) return false;
    fs.Pause(kLockRetryMs);
  }
}

// The new version while it is written: removed again unless it has replaced the file.
class TemporaryFile {
 public:
  // Leaves errno as the creation left it.
  TemporaryFile(FileSystem& fs, const std::string& folder)
      : fs_(fs), path_(folder + kTemporaryName), handle_(fs, fs.CreateTemporary(path_)) {}
  ~TemporaryFile() {
    if (created_ && !renamed_) fs_.Unlink(path_);
  }
  TemporaryFile(const TemporaryFile&) = delete;
  TemporaryFile& operator=(const TemporaryFile&) = delete;

  bool created() const { return created_; }
  int fd() const { return handle_.get(); }
  bool Close() { return handle_.Close(); }
  bool RenameTo(const std::string& target) { return renamed_ = fs_.Rename(path_, target) == 0; }

 private:
  FileSystem& fs_;
  std::string path_;
  FileHandle handle_;
  bool created_ = handle_.get() >= 0;
  bool renamed_ = false;
};

}  // namespace

void ReplaceFile(FileSystem& fs, const std::string& path, const Producer& produce) {
  const std::string target = FollowLinks(fs, path);
  const std::string folderPath = FolderOf(target);

  // One writer at a time per folder: the lock covers reading the current version through the rename.
  FileHandle folder(fs, fs.Open(folderPath, O_RDONLY | O_DIRECTORY | O_CLOEXEC));
  if (!folder || !LockFolder(fs, folder.get())) throw StorageError(kCannotWriteFile, path);

  const OpenedFile current = OpenForReading(fs, target);
  if (current.kind == OpenedFile::Kind::NotRegular) throw StorageError(kCannotWriteFile, path);
  const mode_t mode = current.handle ? current.mode : 0666 & ~CurrentUmask();

  RemoveLeftovers(fs, folderPath);
  TemporaryFile temporary(fs, folderPath);
  if (!temporary.created()) throw StorageError(Refused(errno) ? kCannotWriteFile : kCannotCreateFile, path);
  if (!produce(current, temporary.fd())) return;
  if (fs.Fchmod(temporary.fd(), mode) != 0 || fs.Fsync(temporary.fd()) != 0 || !temporary.Close() ||
      !temporary.RenameTo(target)) {
    throw StorageError(kCannotWriteFile, path);
  }
  // The rename is durable once the folder is.
  if (fs.Fsync(folder.get()) != 0) throw StorageError(kCannotWriteFile, path);
}

void MakeFolders(FileSystem& fs, const std::string& folder) {
  for (auto slash = folder.find('/', 1); slash != std::string::npos; slash = folder.find('/', slash + 1)) {
    fs.MakeFolder(folder.substr(0, slash), 0700);
  }
  if (!folder.ends_with('/')) fs.MakeFolder(folder, 0700);
}

}  // namespace vaxtorin
