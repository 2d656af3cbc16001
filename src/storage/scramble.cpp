// The scramble transform.
#include "storage/scramble.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <vector>

#include "storage/storage_error.h"
#include "storage/unique_fd.h"

namespace vaxtorin {
namespace {

constexpr std::size_t kBlockBytes = 1 << 20;
constexpr const char* kLeftAtCopy = "\n元の内容は %s に残っています";

// Copies `from` to a new file `to` (never following a link there), synced; false on any error.
bool CopyFile(const std::string& from, const std::string& to, mode_t mode) {
  UniqueFd in(::open(from.c_str(), O_RDONLY | O_CLOEXEC));
  if (!in) return false;
  UniqueFd out(::open(to.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, mode));
  if (!out) return false;
  std::vector<char> block(kBlockBytes);
  bool ok = true;
  for (;;) {
    const ssize_t got = ::read(in.get(), block.data(), block.size());
    if (got < 0 && errno == EINTR) continue;
    if (got <= 0) {
      ok = got == 0;
      break;
    }
    if (!WriteAll(out.get(), block.data(), static_cast<std::size_t>(got))) {
      ok = false;
      break;
    }
  }
  ok = ok && ::fsync(out.get()) == 0;
  ok = out.Close() && ok;
  if (!ok) ::unlink(to.c_str());
  return ok;
}

// Moves a file, also across filesystems (copy, sync, remove). False when nothing moved.
bool MoveFile(const std::string& from, const std::string& to, mode_t mode) {
  if (::rename(from.c_str(), to.c_str()) == 0) return true;
  if (errno != EXDEV) return false;
  if (!CopyFile(from, to, mode)) return false;
  if (::unlink(from.c_str()) == 0) return true;
  ::unlink(to.c_str());
  return false;
}

// Puts the original bytes back at `fileName` after a failed step, and raises `error`; when they
// cannot be put back, the message says where they are.
[[noreturn]] void RestoreAndRaise(const std::string& fileName, const std::string& copy, mode_t mode,
                                  const StorageError& error) {
  ::unlink(fileName.c_str());
  if (MoveFile(copy, fileName, mode)) throw error;
  throw StorageError(std::string(error.what()) + StorageError(kLeftAtCopy, copy).what());
}

// XORs every byte with the mask, eight at a time.
void XorBlock(unsigned char* bytes, std::size_t size) {
  constexpr std::uint64_t kWideMask = 0x0101010101010101ULL * kScrambleMask;
  std::size_t i = 0;
  for (; i + 8 <= size; i += 8) {
    std::uint64_t word;
    std::memcpy(&word, bytes + i, 8);
    word ^= kWideMask;
    std::memcpy(bytes + i, &word, 8);
  }
  for (; i < size; ++i) bytes[i] ^= kScrambleMask;
}

// Streams `copy` into `out` with every byte XORed. Returns the failed step's error, if any.
const char* Transform(int in, int out) {
  std::vector<unsigned char> block(kBlockBytes);
  off_t written = 0;
  for (;;) {
    const ssize_t got = ::read(in, block.data(), block.size());
    if (got < 0 && errno == EINTR) continue;
    if (got < 0) return kCannotOpenFile;
    if (got == 0) return nullptr;
    XorBlock(block.data(), static_cast<std::size_t>(got));
    if (!WriteAll(out, reinterpret_cast<const char*>(block.data()), static_cast<std::size_t>(got))) {
      return kCannotWriteFile;
    }
    // Start writing this block to disk now, so that the final sync has little left to wait for.
    ::sync_file_range(out, written, got, SYNC_FILE_RANGE_WRITE);
    written += got;
  }
}

}  // namespace

std::string ScrambleTempDir() {
  const char* base = std::getenv("TMPDIR");
  std::string dir = (base && *base) ? base : "/tmp";
  if (dir.back() != '/') dir += '/';
  dir += "vaxtorin-" + std::to_string(::geteuid());
  ::mkdir(dir.c_str(), 0700);
  struct stat info {};
  // A link or another user's folder is not ours to use; our own is kept private. (No trailing
  // '/' here: with one, lstat would follow a link.)
  if (::lstat(dir.c_str(), &info) != 0 || !S_ISDIR(info.st_mode) || info.st_uid != ::geteuid() ||
      ((info.st_mode & 077) != 0 && ::chmod(dir.c_str(), 0700) != 0)) {
    throw StorageError(kCannotCreateFile, dir + "/ango.tmp");
  }
  return dir + "/";
}

void Ango(const std::string& fileName) {
  struct stat original {};
  if (::stat(fileName.c_str(), &original) != 0 || !S_ISREG(original.st_mode)) return;
  const mode_t mode = original.st_mode & 07777;

  const std::string copy = ScrambleTempDir() + "ango.tmp";
  if (::unlink(copy.c_str()) != 0 && errno != ENOENT) throw StorageError(kCannotCreateFile, copy);
  // A folder that refuses the move leaves the file where it was.
  if (!MoveFile(fileName, copy, 0600)) throw StorageError(kCannotWriteFile, fileName);

  UniqueFd out(::open(fileName.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0600));
  if (!out) RestoreAndRaise(fileName, copy, mode, StorageError(kCannotCreateFile, fileName));
  UniqueFd in(::open(copy.c_str(), O_RDONLY | O_NOFOLLOW | O_CLOEXEC));
  if (!in) {
    out.Close();
    RestoreAndRaise(fileName, copy, mode, StorageError(kCannotOpenFile, copy));
  }
  // Reserving the whole size at once spares the filesystem a block-by-block allocation.
  if (original.st_size > 0) ::fallocate(out.get(), 0, 0, original.st_size);
  ::posix_fadvise(in.get(), 0, 0, POSIX_FADV_SEQUENTIAL);
  // The result is synced before the copy goes: a crash leaves one whole version of the content.
  const char* failure = Transform(in.get(), out.get());
  if (!failure && (::fchmod(out.get(), mode) != 0 || ::fsync(out.get()) != 0)) failure = kCannotWriteFile;
  in.Close();
  if (!out.Close() && !failure) failure = kCannotWriteFile;
  if (failure) {
    RestoreAndRaise(fileName, copy, mode,
                    StorageError(failure, failure == kCannotOpenFile ? copy : fileName));
  }
  ::unlink(copy.c_str());
}

}  // namespace vaxtorin
