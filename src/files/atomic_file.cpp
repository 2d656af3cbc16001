// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Vaxtorin Team
// Replacing a file in one step.
#include "files/atomic_file.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <optional>
#include <string_view>

#include "files/folder_rule.h"
#include "files/player_lock.h"
#include "files/storage_error.h"

namespace vaxtorin {
namespace {

constexpr int kMaxLinks = 40;
constexpr int kNameTries = 16;
constexpr std::string_view kTemporaryPrefix = ".vaxtorin-";
constexpr std::string_view kTemporarySuffix = ".new";

bool Refused(int error) { return error == EACCES || error == EPERM || error == EROFS; }

// fchmod(2) fails so on a file system that keeps no modes (FAT through FUSE, some network shares).
bool KeepsNoModes(int error) { return error == ENOSYS || error == EPERM || error == EOPNOTSUPP; }

bool SetMode(FileSystem& fs, int fd, mode_t mode) { return fs.Fchmod(fd, mode) == 0 || KeepsNoModes(errno); }

std::string TemporaryName(FileSystem& fs) {
  return std::string(kTemporaryPrefix) + fs.RandomCharacters() + std::string(kTemporarySuffix);
}

// The file a name leads to once every link is followed: a name in an open folder. Each link is read
// through a descriptor of the link itself, so that what was checked is what is followed.
struct Target {
  FileHandle owned;  // the folder, when a link led out of the first one
  int folder;
  std::string name;
};

// The folder at `dir`, walked part by part (folder_rule.h): a link that another account made
// anywhere on the way is refused as one at the file's name is.
FileHandle OpenFolderOfAFile(FileSystem& fs, int from, const std::string& dir, const std::string& path) {
  WalkEnd end;
  FileHandle folder = WalkToFolder(fs, from, dir, end);
  if (!folder) throw StorageError(kCannotWriteFile, path);
  return folder;
}

Target FollowLinks(FileSystem& fs, int folder, const std::string& name, const std::string& path) {
  Target target{{}, folder, name};
  for (int hop = 0;; ++hop) {
    FileHandle link(fs, fs.OpenAt(target.folder, target.name, O_PATH | O_NOFOLLOW | O_CLOEXEC));
    if (!link) {
      if (errno == ENOENT) return target;
      throw StorageError(Refused(errno) ? kCannotWriteFile : kCannotOpenFile, path);
    }
    struct stat info {};
    if (fs.StatAt(link.get(), "", &info, AT_EMPTY_PATH) != 0) throw StorageError(kCannotOpenFile, path);
    if (!S_ISLNK(info.st_mode)) return target;
    std::string to;
    if (hop == kMaxLinks || !MayFollowLink(info, ::geteuid()) || !fs.ReadLinkAt(link.get(), "", to) || to.empty() ||
        to.ends_with('/')) {
      throw StorageError(kCannotWriteFile, path);
    }
    FileHandle next = OpenFolderOfAFile(fs, target.folder, FolderOf(to), path);
    target.owned = std::move(next);
    target.folder = target.owned.get();
    target.name = NameOf(to);
  }
}

// Raises an error unless the name in the folder is still the file that was read (or still nothing).
void CheckStillTheSame(FileSystem& fs, const Target& target, const OpenedFile& current, const std::string& path) {
  struct stat info {};
  if (fs.StatAt(target.folder, target.name, &info, AT_SYMLINK_NOFOLLOW) != 0) {
    if (errno != ENOENT) throw StorageError(kCannotWriteFile, path);
    if (!current.handle) return;
  } else if (current.handle && info.st_dev == current.device && info.st_ino == current.inode) {
    return;
  }
  throw StorageError(kChangedWhileWriting, path);
}

// A temporary file that a killed run of the game left, and nothing else: the game's exact pattern, a
// regular file of the player's with one name, that no live copy holds locked. Its mode is not looked
// at: a file system without modes reports the same for every file, and a run killed between naming
// its new version and renaming it leaves that version with its final mode.
void RemoveLeftovers(FileSystem& fs, int folder) {
  std::vector<std::string> names;
  if (!fs.ListFolder(folder, names)) return;
  for (const std::string& name : names) {
    if (!IsTemporaryName(name)) continue;
    FileHandle file(fs, fs.OpenAt(folder, name, O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC));
    struct stat info {};
    if (!file || fs.Fstat(file.get(), &info) != 0 || !S_ISREG(info.st_mode) || info.st_uid != ::geteuid() ||
        info.st_nlink != 1 || fs.Flock(file.get(), LOCK_EX | LOCK_NB) != 0) {
      continue;
    }
    struct stat again {};
    if (fs.StatAt(folder, name, &again, AT_SYMLINK_NOFOLLOW) == 0 && again.st_dev == info.st_dev && again.st_ino == info.st_ino) {
      fs.UnlinkAt(folder, name);
    }
  }
}

// The new version while it is written: a file without a name where the file system has them, else a
// named one that goes again unless it has taken the file's place. A live writer holds it locked
// until it has taken that place.
class NewVersion {
 public:
  // `finalMode`: the mode it takes at the end; nothing for a new board, which takes the kernel's.
  NewVersion(FileSystem& fs, int folder, std::optional<mode_t> finalMode, const std::string& path)
      : fs_(fs), folder_(folder), path_(path) {
    try {
      handle_ = FileHandle(fs, fs.OpenAt(folder, ".", O_TMPFILE | O_RDWR | O_CLOEXEC, finalMode ? 0600 : 0666));
      if (handle_) {
        finalMode_ = finalMode ? *finalMode : ModeNow();
      } else if (errno == EOPNOTSUPP || errno == EISDIR || errno == EINVAL) {
        MakeNamed(finalMode);
      } else {
        Fail();
      }
    } catch (...) {
      RemoveNamed();
      throw;
    }
    fs.Flock(handle_.get(), LOCK_EX | LOCK_NB);
  }
  ~NewVersion() { RemoveNamed(); }
  NewVersion(const NewVersion&) = delete;
  NewVersion& operator=(const NewVersion&) = delete;

  int fd() const { return handle_.get(); }

  // Gives it the owner and group of the file it replaces: only root can give a file to another
  // account, and a group is kept where the player may keep it.
  void KeepOwnerOf(const OpenedFile& replaced) {
    struct stat info {};
    if (fs_.Fstat(handle_.get(), &info) != 0) throw StorageError(kCannotWriteFile, path_);
    if (info.st_uid == replaced.owner && info.st_gid == replaced.group) return;
    if (fs_.Fchown(handle_.get(), replaced.owner, replaced.group) == 0) return;
    if (info.st_uid != replaced.owner) throw StorageError(errno == EPERM ? kOtherAccountsFile : kCannotWriteFile, path_);
    fs_.Fchown(handle_.get(), static_cast<uid_t>(-1), replaced.group);  // a group the player is not in stays theirs
  }

  // Puts the new version on disk and gives it its final mode: a named one stays private to the
  // player until just before it takes the file's place (a copy killed before then leaves a file that
  // the next write removes).
  void Finish() {
    if (fs_.Fsync(handle_.get()) != 0) throw StorageError(kCannotWriteFile, path_);
    if (ModeNow() != finalMode_ && !SetMode(fs_, handle_.get(), finalMode_)) throw StorageError(kCannotWriteFile, path_);
  }

  // Puts the new version in the place of `name`, in one step, deciding on the file it actually
  // replaces: a new file takes a name that nothing holds; an old one is exchanged with the new
  // version, and the file that comes out of the name must be `current`, the one that was read and
  // checked, else it goes back and nothing is written. (A file system that can do neither, as some
  // network and FUSE ones, has only the check made before.) A second descriptor keeps the new
  // version locked until it is there, while the first is closed to learn of a late write error.
  void TakePlaceOf(const std::string& name, const OpenedFile& current) {
    if (name_.empty()) Name();
    const FileHandle locked(fs_, fs_.Duplicate(handle_.get()));
    if (!locked || !handle_.Close()) throw StorageError(kCannotWriteFile, path_);
    if (fs_.RenameAt(folder_, name_, folder_, name, current.handle ? RENAME_EXCHANGE : RENAME_NOREPLACE) == 0) {
      if (!current.handle) {
        placed_ = true;
        return;
      }
      // The new version holds the name; what stood there holds the temporary one.
      struct stat out {};
      const bool seen = fs_.StatAt(folder_, name_, &out, AT_SYMLINK_NOFOLLOW) == 0;
      if (seen && out.st_dev == current.device && out.st_ino == current.inode) {
        placed_ = true;
        fs_.UnlinkAt(folder_, name_);  // the old version; a copy killed first leaves it to the next write
        return;
      }
      if (fs_.RenameAt(folder_, name_, folder_, name, RENAME_EXCHANGE) != 0) {
        placed_ = true;  // what stood at the name is not removed
        throw StorageError(kCannotWriteFile, path_);
      }
      throw StorageError(seen ? kChangedWhileWriting : kCannotWriteFile, path_);
    }
    if (errno == EEXIST) throw StorageError(kChangedWhileWriting, path_);
    if ((errno != EINVAL && errno != ENOSYS) || fs_.RenameAt(folder_, name_, folder_, name, 0) != 0) {
      throw StorageError(kCannotWriteFile, path_);
    }
    placed_ = true;
  }

 private:
  void RemoveNamed() {
    if (!name_.empty() && !placed_) fs_.UnlinkAt(folder_, name_);
  }

  [[noreturn]] void Fail() const { throw StorageError(Refused(errno) ? kCannotWriteFile : kCannotCreateFile, path_); }

  mode_t ModeNow() const {
    struct stat info {};
    if (fs_.Fstat(handle_.get(), &info) != 0) throw StorageError(kCannotWriteFile, path_);
    return info.st_mode & 07777;
  }

  // A named file of the game's pattern, private to the player while it is written. A new file learns
  // its final mode from the kernel as it is made, before anything is in it.
  void MakeNamed(std::optional<mode_t> finalMode) {
    for (int tries = 0; tries < kNameTries; ++tries) {
      std::string name = TemporaryName(fs_);
      handle_ = FileHandle(fs_, fs_.OpenAt(folder_, name, O_RDWR | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC,
                                           finalMode ? 0600 : 0666));
      if (handle_) {
        name_ = std::move(name);
        finalMode_ = finalMode ? *finalMode : ModeNow();
        if (!SetMode(fs_, handle_.get(), 0600)) throw StorageError(kCannotWriteFile, path_);
        return;
      }
      if (errno != EEXIST) Fail();
    }
    Fail();
  }

  // Gives the nameless file a temporary name, through its descriptor (or the descriptor's entry under
  // /proc); where neither works, its bytes go to a named file.
  void Name() {
    for (int tries = 0; tries < kNameTries; ++tries) {
      std::string name = TemporaryName(fs_);
      if (fs_.LinkAt(handle_.get(), "", folder_, name, AT_EMPTY_PATH) == 0 ||
          (errno != EEXIST &&
           fs_.LinkAt(AT_FDCWD, "/proc/self/fd/" + std::to_string(handle_.get()), folder_, name, AT_SYMLINK_FOLLOW) == 0)) {
        name_ = std::move(name);
        return;
      }
      if (errno != EEXIST) break;
    }
    CopyToNamed();
  }

  void CopyToNamed() {
    FileHandle unnamed = std::move(handle_);
    struct stat owner {};
    if (fs_.Fstat(unnamed.get(), &owner) != 0) throw StorageError(kCannotWriteFile, path_);
    MakeNamed(finalMode_);
    char buffer[1 << 16];
    for (off_t at = 0;;) {
      const ssize_t got = fs_.ReadAt(unnamed.get(), buffer, sizeof buffer, at);
      if (got < 0 && errno == EINTR) continue;
      if (got < 0) throw StorageError(kCannotWriteFile, path_);
      if (got == 0) break;
      if (!WriteAll(fs_, handle_.get(), buffer, static_cast<std::size_t>(got))) throw StorageError(kCannotWriteFile, path_);
      at += got;
    }
    KeepOwner(owner);
    Finish();
  }

  // The copy takes the owner that the unnamed file was given.
  void KeepOwner(const struct stat& owner) {
    OpenedFile replaced;
    replaced.owner = owner.st_uid;
    replaced.group = owner.st_gid;
    KeepOwnerOf(replaced);
  }

  FileSystem& fs_;
  int folder_;
  const std::string& path_;
  FileHandle handle_;
  std::string name_;  // empty while the file has none
  mode_t finalMode_ = 0600;
  bool placed_ = false;
};

}  // namespace

bool IsTemporaryName(const std::string& name) {
  constexpr std::size_t kSize = kTemporaryPrefix.size() + 6 + kTemporarySuffix.size();
  if (name.size() != kSize || !name.starts_with(kTemporaryPrefix) || !name.ends_with(kTemporarySuffix)) return false;
  for (std::size_t at = kTemporaryPrefix.size(); at < kTemporaryPrefix.size() + 6; ++at) {
    const char c = name[at];
    if (!((c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9'))) return false;
  }
  return true;
}

void ReplaceFileIn(FileSystem& fs, int folder, const std::string& name, const std::string& path, const WriteRules& rules,
                   const Producer& produce) {
  const PlayerLock lock(fs, rules.lockFolder, path);
  const Target target = FollowLinks(fs, folder, name, path);

  OpenedFile current;
  try {
    current = OpenForReadingAt(fs, target.folder, target.name, path, O_NOFOLLOW);
  } catch (const StorageError&) {
    if (errno == ELOOP) throw StorageError(kChangedWhileWriting, path);  // it became a link meanwhile
    throw;
  }
  if (current.kind == OpenedFile::Kind::NotRegular) throw StorageError(kCannotWriteFile, path);
  if (current.handle && fs.AccessAt(target.folder, target.name, W_OK, AT_EACCESS) != 0 && Refused(errno)) {
    throw StorageError(kCannotWriteFile, path);
  }
  RemoveLeftovers(fs, target.folder);

  std::optional<mode_t> finalMode;
  if (rules.gameOwn) {
    finalMode = 0600;
  } else if (current.handle) {
    finalMode = current.mode;
  }
  NewVersion version(fs, target.folder, finalMode, path);
  if (current.handle) version.KeepOwnerOf(current);
  if (!produce(current, version.fd())) return;
  version.Finish();
  CheckStillTheSame(fs, target, current, path);
  version.TakePlaceOf(target.name, current);
  // The new name is durable once the folder is.
  if (fs.Fsync(target.folder) != 0) throw StorageError(kCannotWriteFile, path);
}

void ReplaceFile(FileSystem& fs, const std::string& path, const WriteRules& rules, const Producer& produce) {
  const FileHandle folder = OpenFolderOfAFile(fs, AT_FDCWD, FolderOf(path), path);
  ReplaceFileIn(fs, folder.get(), NameOf(path), path, rules, produce);
}

}  // namespace vaxtorin
