// Replacing a file in one step: at every instant its path holds one whole version, old or new.
#pragma once

#include <functional>
#include <string>

#include "storage/file_system.h"
#include "storage/scrambled_io.h"

namespace vaxtorin {

// How long a write waits for another copy of the program that is writing in the same folder.
inline constexpr int kLockWaitMs = 3000;
inline constexpr int kLockRetryMs = 20;

// Writes the new version from the current one (or from none): `current` is the file now at the
// path, opened for reading; `out` the descriptor of the new version. Returns false to leave the
// file as it is. A failure is raised as the caller's StorageError.
using Producer = std::function<bool(const OpenedFile& current, int out)>;

// Replaces the file at `path` (a link there is followed, and its target replaced in the target's
// own folder) with what `produce` writes.
//
// Under an exclusive lock on the folder, waited for at most kLockWaitMs, the new version goes to a
// temporary file with a short name of its own beside the file (".vaxtorin-" and six characters),
// readable only by the player while it is written; one that a killed run left is removed. It is synced, given its final mode (the current file's, or 0666 less the umask for
// a new one), renamed over the file, and the folder is synced. Raises StorageError naming `path`:
// "%s に書き込めません" for a refused or failed write or a lock that stays taken, "ファイル %s を作成
// できません" when the temporary file cannot be made, "ファイル %s は開けません" when the current
// one cannot be read. The file then stays as it was.
void ReplaceFile(FileSystem& fs, const std::string& path, const Producer& produce);

// Makes `folder` and each missing folder above it, with mode 0700; a folder that cannot be made is
// left to the write into it to report.
void MakeFolders(FileSystem& fs, const std::string& folder);

}  // namespace vaxtorin
