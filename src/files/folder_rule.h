// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Vaxtorin Team
// The one rule for every folder the game keeps its own files in (Settings.ini, the write lock, the
// password tool's writes), for every account, root included, as OpenSSH treats ~/.ssh:
// - a folder holds them only when the account running the game owns it and no one else can write
//   it; a link at the folder's name counts only when that account made it;
// - the game makes a folder only inside a folder that account owns, so that it never makes one in
//   another account's tree (root with a player's HOME included);
// - a link at a file's name is followed only when that account or root made it, whatever the folder;
// - a Settings.ini beside the program is read, while the data folder has none, only from a folder
//   that no one but its owner can write.
// The decisions are plain functions of what the kernel reports, so that a test can put every kind of
// folder to them for a player and for root; the rest opens and makes folders by them.
#pragma once

#include <sys/stat.h>
#include <sys/types.h>

#include <string>

#include "files/file_system.h"

namespace vaxtorin {

// Whether a folder (as fstat reports it) may hold the game's own files for `account`.
bool HoldsTheGamesFiles(const struct stat& folder, uid_t account);
// Whether a link at a folder's name (as lstat reports it) may lead to the folder of the game's files.
bool MayUseLinkToFolder(const struct stat& link, uid_t account);
// Whether the game may make a folder inside `parent`.
bool MayMakeFolderIn(const struct stat& parent, uid_t account);
// Whether a link at a file's name is followed to the file it names.
bool MayFollowLink(const struct stat& link, uid_t account);
// Whether a settings file beside the program, in `folder`, is read while the data folder has none.
bool MayReadSettingsIn(const struct stat& folder);

// How a walk to a folder ended.
enum class WalkEnd {
  Opened,
  Missing,   // a part of the path is not there, or is no folder
  Refused,   // a part of the path is a link that another account made (MayFollowLink)
  Failed,    // a part cannot be searched or opened; errno says why
};

// Opens the folder at `dir` (from `from` when it is relative), one part of the path at a time
// without letting the kernel follow a link: a link on the way is followed only when
// MayFollowLink passes it, its owner and its text read from the link itself, so that what was
// checked is what is followed. The folder comes back open for reading; `end` says how it ended.
FileHandle WalkToFolder(FileSystem& fs, int from, const std::string& dir, WalkEnd& end);

// What stands at a folder's path, for the folder of the game's files.
enum class FolderState {
  Own,          // a folder that passes the rule
  Unreachable,  // nothing there, or a path that cannot be searched
  NotOwn,       // something that does not pass the rule
};

// The folder of the game's files at `dir` (a trailing '/' is allowed), opened, when it passes the
// rule for the process's effective user; `state` says what stands there.
FileHandle OpenFolderOfTheGamesFiles(FileSystem& fs, const std::string& dir, FolderState& state);

// The folder that keeps the folder of the game's files from being made, and the message that says so
// (kNotYourFolder, kCannotMakeFolderIn); no message when nothing stood in the way.
struct FolderInTheWay {
  std::string path;
  const char* message = nullptr;
  explicit operator bool() const { return message != nullptr; }
};

// Makes `dir` and each missing folder above it with mode 0700, each only inside a folder the
// process's effective user owns. Returns the first existing folder that is not that user's, where
// nothing was made, or the user's own folder in which a folder cannot be made (read-only); a folder
// that cannot be made for another reason is left to the write into it to report.
FolderInTheWay MakeFoldersOfTheGamesFiles(FileSystem& fs, const std::string& dir);

// The folder of the game's files at `dir`, made when missing, for a write of the file at `path`:
// raises the error that names the folder in the way when it cannot be had (kNotYourFolder,
// kCannotMakeFolderIn), or "%s に書き込めません" naming `path` when it fails otherwise.
FileHandle HaveFolderOfTheGamesFiles(FileSystem& fs, const std::string& dir, const std::string& path);

}  // namespace vaxtorin
