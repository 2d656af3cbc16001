// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Vaxtorin Team
// The text of a scrambled file on disk.
#include "files/disk_text.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>

#include "files/atomic_file.h"
#include "files/folder_rule.h"
#include "files/storage_error.h"

namespace vaxtorin {
namespace {

// A file being read, with its reader.
class FileSource final : public ByteSource {
 public:
  // The reader is built from the member file_, because the parameter `file` has already been moved
  // from. This relies on file_ being declared before reader_, as members are initialized in that
  // order.
  FileSource(FileSystem& fs, OpenedFile file) : file_(std::move(file)), reader_(fs, file_) {}
  std::string_view NextBlock() override { return reader_.NextBlock(); }
  bool failed() const override { return reader_.failed(); }
  void Rewind() override { reader_.Rewind(); }
  bool SkipToLineStartingWith(const LineStarts& starts, bool atLineStart) override {
    return reader_.SkipToLineStartingWith(starts, atLineStart);
  }

 private:
  OpenedFile file_;
  ScrambledReader reader_;
};

}  // namespace

// Returns an empty OpenedFile for each reason not to use the fallback: none named, too large, or
// an error on opening. Callers therefore need only one test.
OpenedFile DiskText::OpenFallback() {
  if (location_.fallback.empty()) return {};
  try {
    OpenedFile file = OpenForReading(fs_, location_.fallback);
    // Exactly 65536 bytes is still accepted; 65537 counts as absent.
    if (file.size > kLargestFallbackBytes) return {};
    return file;
  } catch (const StorageError&) {
    return {};  // a fallback the player cannot open counts as absent
  }
}

// A game-own file is looked up by name inside the folder descriptor that passed the rule, so
// swapping the folder's path in between cannot redirect the read. `state` is not looked at:
// whatever kept the folder from opening, the fallback is tried.
OpenedFile DiskText::Open() {
  OpenedFile file;
  if (location_.gameOwn) {
    FolderState state;
    if (const FileHandle folder = OpenFolderOfTheGamesFiles(fs_, FolderOf(location_.path), state)) {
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
  if (location_.gameOwn) {
    folder = HaveFolderOfTheGamesFiles(fs_, FolderOf(path), path);
  } else {
    WalkEnd end;  // no link of another account's anywhere on the way (folder_rule.h)
    folder = WalkToFolder(fs_, AT_FDCWD, FolderOf(path), end);
    // A refused link, a missing folder and a failed call all give this one message, so `end` is
    // not examined.
    if (!folder) throw StorageError(kCannotWriteFile, path);
  }
  const WriteRules rules{.lockFolder = location_.lockFolder, .gameOwn = location_.gameOwn};
  ReplaceFileIn(fs_, folder.get(), NameOf(path), path, rules, [&](const OpenedFile& atPath, int out) {
    // Held in a local of the lambda, so that the descriptor stays open for as long as the reader
    // uses it.
    const OpenedFile fallback = atPath.kind == OpenedFile::Kind::None ? OpenFallback() : OpenedFile{};
    const OpenedFile& current = fallback.handle ? fallback : atPath;
    std::optional<ScrambledReader> reader;
    if (current.handle) reader.emplace(fs_, current);
    ScrambledWriter writer(fs_, out);
    if (!produce(reader ? &*reader : nullptr, writer)) return false;
    // Checked after produce has run, since a read error may look like the end of the text to it.
    // Throwing here keeps a shortened merge from being reported as a success.
    if (reader && reader->failed()) throw StorageError(kCannotOpenFile, path);
    if (!writer.Finish()) throw StorageError(kCannotWriteFile, path);
    return true;
  });
}

}  // namespace vaxtorin
