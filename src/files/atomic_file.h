// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Vaxtorin Team
// Replacing a file in one step: at every instant its path holds one whole version, old or new.
#pragma once

#include <functional>
#include <string>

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

// How a file is written.
struct WriteRules {
  // The folder of the player's write lock (player_lock.h); empty: none.
  std::string lockFolder;
  // A file of the game's own: mode 0600 whatever the umask or the mode of the file it replaces.
  bool gameOwn = false;
};

// Replaces the file `name` in the open folder `folder` with what `produce` writes; `path` names it
// to the player in messages. Under the player's write lock:
// - A link at the name is followed, and the file it leads to is replaced in its own folder, only
//   when the player or root made it (folder_rule.h), and so is every link on the way to that folder.
// - A file that the player may not write is refused, as a shell would refuse it; so is another
//   account's file that the player cannot leave as that account's (only root can).
// - A temporary file that a killed run of the game left in the folder is removed first: the game's
//   exact pattern, a regular file of the player's with one name, that no live copy is writing.
// - The new version goes to a file without a name (O_TMPFILE) in the same folder; where the file
//   system has none, to a named temporary file of the game's own pattern, private to the player
//   while it is written. A board takes its mode from the kernel, with the umask applied, or from the
//   file it replaces; a file of the game's own is 0600. It keeps the replaced file's owner and group.
//   A file system that keeps no modes is no error.
// - It is synced, and takes the file's place only if the file at the name is still the one that
//   was checked (same device and inode, or still none); then the folder is synced.
// Raises StorageError naming `path`: "%s に書き込めません" for a refused or failed write,
// kOtherAccountsFile, "ファイル %s を作成できません" when the new version cannot be made,
// "ファイル %s は開けません" when the current one cannot be read, kAnotherCopyIsWriting and
// kChangedWhileWriting. The file then stays as it was.
void ReplaceFileIn(FileSystem& fs, int folder, const std::string& name, const std::string& path, const WriteRules& rules,
                   const Producer& produce);

// The same for the file at `path`, its folder walked to part by part: a link that another account
// made anywhere in the path is refused ("%s に書き込めません"), the player's and root's followed.
void ReplaceFile(FileSystem& fs, const std::string& path, const WriteRules& rules, const Producer& produce);

}  // namespace vaxtorin
