// Atomic replacement of a scrambled INI file with new values of some keys of one section.
#pragma once

#include <string>
#include <utility>
#include <vector>

#include "storage/file_system.h"

namespace vaxtorin {

// Writes `entries` (cp932 name and value pairs) into `section` of the file at `path`, keeping
// every other byte. A link at `path` is followed, and its target replaced in its own folder.
//
// Under an exclusive lock on the folder, the file's current version is streamed into a temporary
// file beside it (".<name>.new"), with each key's line replaced, or added at the end of the
// section; the result is synced, renamed over the file, and the folder synced. At every instant
// the path holds one whole version. A temporary file left by a killed run is removed by the next.
// Raises StorageError naming `path`: "%s に書き込めません" for a refused write,
// "ファイル %s を作成できません" when the new file cannot be made, "ファイル %s は開けません" when
// the current one cannot be read; the file then stays as it was.
void ReplaceSectionKeys(FileSystem& fs, const std::string& path, const std::string& section,
                        const std::vector<std::pair<std::string, std::string>>& entries);

}  // namespace vaxtorin
