// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Vaxtorin Team
// Replacing a file in one step: at every instant its path holds one whole version, old or new.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "files/file_location.h"
#include "files/file_system.h"
#include "files/scrambled_io.h"

namespace vaxtorin {

// Writes the new version from the current one (or from none): `current` is the file now at the
// path, opened for reading; `out` the descriptor of the new version. Returns false to leave the
// file as it is. A failure is raised as the caller's StorageError.
using Producer = std::function<bool(const OpenedFile& current, int out)>;

// A temporary name of the game's own: ".vaxtorin-", six characters of [A-Za-z0-9], ".new".
bool IsTemporaryName(const std::string& name);

// Replaces the file `name` in the open folder `folder` with what `produce` writes; `path` names it
// to the player in messages. Under the player's write lock (PlayerLock, in `lockPlaces`):
// - The kernel resolves the path. A link at the name is followed, and the file it leads to is
//   replaced in its own folder, unless it stands in a sticky folder that everyone may write and
//   belongs to neither the player nor that folder's owner (as the kernel's protected_symlinks
//   rule has it).
// - A file that the player may not write is refused, as a shell would refuse it.
// - The new version goes to a file without a name (O_TMPFILE) in the same folder; where the file
//   system has none, to a named temporary file of the game's own pattern, private to the player
//   while it is written (a leftover of a killed run, a regular 0600 file of the player's that no live
//   copy is writing, is removed first). A new file takes its mode from the kernel, with the umask
//   applied; a replaced file's mode is kept. A file system that keeps no modes is no error.
// - It is synced, and takes the file's place only if the file at the name is still the one that
//   was checked (same device and inode, or still none); then the folder is synced.
// Raises StorageError naming `path`: "%s に書き込めません" for a refused or failed write,
// "ファイル %s を作成できません" when the new version cannot be made, "ファイル %s は開けません"
// when the current one cannot be read, kAnotherCopyIsWriting and kChangedWhileWriting. The file then
// stays as it was.
void ReplaceFileIn(FileSystem& fs, int folder, const std::string& name, const std::string& path,
                   const std::vector<LockPlace>& lockPlaces, const Producer& produce);

// The same for the file at `path`, its folder opened by the kernel.
void ReplaceFile(FileSystem& fs, const std::string& path, const std::vector<LockPlace>& lockPlaces,
                 const Producer& produce);

}  // namespace vaxtorin
