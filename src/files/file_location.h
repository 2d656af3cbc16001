// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Vaxtorin Team
// Where a file of the program is read and written, whose it is, and where the player's write lock
// lives.
#pragma once

#include <string>
#include <utility>

namespace vaxtorin {

struct FileLocation {
  // A file of the player's (a board): read and written at one path, in any folder, its mode from the
  // umask as an editor's file has it.
  FileLocation(std::string filePath) : path(std::move(filePath)) {}  // NOLINT(google-explicit-constructor)
  // A file of the game's own (the settings): see `gameOwn`.
  FileLocation(std::string filePath, std::string fallbackPath)
      : path(std::move(filePath)), fallback(std::move(fallbackPath)), gameOwn(true) {}

  std::string path;
  // Read in the file's place while nothing stands at `path`, or while `path` is in a folder that does
  // not pass the folder rule; the first write starts from it. A fallback that cannot be opened counts
  // as absent.
  std::string fallback;
  // A file of the game's own: its folder must pass the folder rule (folder_rule.h), and the first
  // write makes it, and any missing folder above it, private to the account; reads find no file in a
  // folder that does not pass. The file is written with mode 0600 whatever the umask.
  bool gameOwn = false;
  // The folder of the player's write lock (PlayerLock), which must pass the folder rule and is made
  // when missing; empty: the file is written without it.
  std::string lockFolder;

  friend bool operator==(const FileLocation&, const FileLocation&) = default;
};

}  // namespace vaxtorin
