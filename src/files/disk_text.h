// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Vaxtorin Team
// The text of a scrambled file on disk, for an INI reader/writer: read as it streams in, replaced in
// one step.
#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "files/file_location.h"
#include "files/file_system.h"
#include "files/ini_text.h"
#include "files/scrambled_io.h"

namespace vaxtorin {

// The largest fallback (FileLocation) that is read: the game's own settings stay far below it,
// and one larger (a file of another account's, grown or sparse) counts as absent, so that the first
// write does not copy it into the player's folder.
inline constexpr std::uint64_t kLargestFallbackBytes = 64 * 1024;

class DiskText final : public IniText {
 public:
  // Touches no file.
  DiskText(FileLocation location, FileSystem& fs) : location_(std::move(location)), fs_(fs) {}

  const std::string& path() const override { return location_.path; }
  // The file at the path, or the fallback while there is none there (FileLocation), when it is no
  // larger than kLargestFallbackBytes.
  std::unique_ptr<ByteSource> Read() override;
  // Merges onto the file at the path, or onto the fallback while there is none there; in a folder of
  // the player's own, made first when it is missing.
  void Replace(const Producer& produce) override;

 private:
  OpenedFile Open();
  OpenedFile OpenFallback();

  FileLocation location_;
  FileSystem& fs_;
};

}  // namespace vaxtorin
