// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Vaxtorin Team
// The text of a scrambled file on disk.
#include "files/disk_text.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>

#include "files/atomic_file.h"
#include "files/data_folder.h"
#include "files/player_lock.h"
#include "files/storage_error.h"

namespace vaxtorin {
namespace {

// A file being read, with its reader.
class FileSource final : public ByteSource {
 public:
  FileSource(FileSystem& fs, OpenedFile file) : file_(std::move(file)), reader_(fs, file_) {}
  std::string_view NextBlock() override { return reader_.NextBlock(); }
  bool failed() const override { return reader_.failed(); }
  void Rewind() override { reader_.Rewind(); }

 private:
  OpenedFile file_;
  ScrambledReader reader_;
};

enum class FolderState { Own, Unreachable, NotOwn };

std::string WithoutSlash(std::string dir) {
  if (dir.size() > 1 && dir.ends_with('/')) dir.pop_back();
  return dir;
}

// The folder of a private location, opened, when it is the player's own: a folder (or a link of the
// player's to one) that the player owns and no one else can write.
FileHandle OpenOwnFolder(FileSystem& fs, const std::string& dir, FolderState& state) {
  const std::string folder = WithoutSlash(dir);
  state = FolderState::Unreachable;
  FileHandle parent(fs, fs.Open(FolderOf(folder), O_PATH | O_DIRECTORY | O_CLOEXEC));
  struct stat link {};
  if (!parent || fs.StatAt(parent.get(), NameOf(folder), &link, AT_SYMLINK_NOFOLLOW) != 0) return {};
  state = FolderState::NotOwn;
  if (S_ISLNK(link.st_mode) && link.st_uid != ::geteuid()) return {};
  FileHandle own(fs, fs.OpenAt(parent.get(), NameOf(folder), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
  if (!own) {
    if (errno != ENOTDIR) state = FolderState::Unreachable;
    return {};
  }
  if (!IsPlayersOwnFolder(fs, own.get())) return {};
  state = FolderState::Own;
  return own;
}

}  // namespace

OpenedFile DiskText::OpenFallback() {
  if (location_.fallback.empty()) return {};
  try {
    return OpenForReading(fs_, location_.fallback);
  } catch (const StorageError&) {
    return {};  // a fallback the player cannot open counts as absent
  }
}

OpenedFile DiskText::Open() {
  OpenedFile file;
  if (location_.privateFolder) {
    FolderState state;
    if (const FileHandle folder = OpenOwnFolder(fs_, FolderOf(location_.path), state)) {
      file = OpenForReadingAt(fs_, folder.get(), NameOf(location_.path), location_.path);
    }
  } else {
    file = OpenForReading(fs_, location_.path);
  }
  return file.kind == OpenedFile::Kind::None ? OpenFallback() : std::move(file);
}

std::unique_ptr<ByteSource> DiskText::Read() {
  OpenedFile file = Open();
  if (!file.handle) return nullptr;
  return std::make_unique<FileSource>(fs_, std::move(file));
}

void DiskText::Replace(const Producer& produce) {
  const std::string& path = location_.path;
  FileHandle folder;
  if (location_.privateFolder) {
    const std::string dir = FolderOf(path);
    MakeFolders(fs_, dir);
    FolderState state;
    folder = OpenOwnFolder(fs_, dir, state);
    if (!folder) throw StorageError(state == FolderState::NotOwn ? kNotYourFolder : kCannotWriteFile,
                                    state == FolderState::NotOwn ? WithoutSlash(dir) : path);
  } else {
    folder = FileHandle(fs_, fs_.Open(FolderOf(path), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    if (!folder) throw StorageError(kCannotWriteFile, path);
  }
  const std::vector<LockPlace> lockPlaces =
      location_.lockPlaces.empty() ? DefaultLockPlaces(ProcessEnvironment) : location_.lockPlaces;
  ReplaceFileIn(fs_, folder.get(), NameOf(path), path, lockPlaces, [&](const OpenedFile& atPath, int out) {
    const OpenedFile fallback = atPath.kind == OpenedFile::Kind::None ? OpenFallback() : OpenedFile{};
    const OpenedFile& current = fallback.handle ? fallback : atPath;
    std::optional<ScrambledReader> reader;
    if (current.handle) reader.emplace(fs_, current);
    ScrambledWriter writer(fs_, out);
    if (!produce(reader ? &*reader : nullptr, writer)) return false;
    if (reader && reader->failed()) throw StorageError(kCannotOpenFile, path);
    if (!writer.Finish()) throw StorageError(kCannotWriteFile, path);
    return true;
  });
}

}  // namespace vaxtorin
