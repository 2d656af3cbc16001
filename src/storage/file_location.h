// Where a file of the program is read and written.
#pragma once

#include <string>
#include <utility>

namespace vaxtorin {

struct FileLocation {
  // A file read and written at one path: a board, or the settings in a folder the player can write.
  FileLocation(std::string filePath) : path(std::move(filePath)) {}  // NOLINT(google-explicit-constructor)
  FileLocation(std::string filePath, std::string fallbackPath, bool makesFolder)
      : path(std::move(filePath)), fallback(std::move(fallbackPath)), makeFolder(makesFolder) {}

  std::string path;
  // Read in the file's place while nothing stands at `path`; the first write starts from it.
  std::string fallback;
  // The first write makes the folder of `path`, and any missing folder above it, private to the player.
  bool makeFolder = false;

  friend bool operator==(const FileLocation&, const FileLocation&) = default;
};

}  // namespace vaxtorin
