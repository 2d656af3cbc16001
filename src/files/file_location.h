// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Vaxtorin Team
// Where a file of the program is read and written, and where the player's write lock lives.
#pragma once

#include <string>
#include <utility>
#include <vector>

namespace vaxtorin {

// A folder that may hold the player's write lock; `make` makes it (and any missing folder above it,
// private to the player) when it is not there.
struct LockPlace {
  std::string folder;
  bool make = false;
  friend bool operator==(const LockPlace&, const LockPlace&) = default;
};

struct FileLocation {
  // A file read and written at one path: a board, or the settings in a folder the player can write.
  FileLocation(std::string filePath) : path(std::move(filePath)) {}  // NOLINT(google-explicit-constructor)
  FileLocation(std::string filePath, std::string fallbackPath, bool ownFolder)
      : path(std::move(filePath)), fallback(std::move(fallbackPath)), privateFolder(ownFolder) {}

  std::string path;
  // Read in the file's place while nothing stands at `path`, or while `path` is in a folder that is
  // not the player's own; the first write starts from it. A fallback that cannot be opened counts as
  // absent.
  std::string fallback;
  // The folder of `path` must be the player's own: a folder (or a link of the player's to one) that
  // the player owns and no one else can write. The first write makes it, and any missing folder
  // above it, private to the player. A folder that is not the player's own is never written, and
  // reads find no file in it.
  bool privateFolder = false;
  // Where the player's write lock may live, in order; empty: the places the environment gives
  // (DefaultLockPlaces in data_folder.h).
  std::vector<LockPlace> lockPlaces;

  friend bool operator==(const FileLocation&, const FileLocation&) = default;
};

}  // namespace vaxtorin
