// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Vaxtorin Team
// Every read or write of a scrambled file: one INI reader/writer, its writes on disk at the end.
#pragma once

#include <functional>
#include <string>

#include "files/ini_file.h"

namespace vaxtorin {

// Runs `block` on a reader/writer of `file`. Then, whether the block ended normally or by an
// error, the block's writes go to disk, and after that `cleanup` (when given) runs. A file that
// is there but cannot be read ends everything at once, before the block. The first error raised
// reaches the caller; writes that cannot be made skip `cleanup`.
void WithScrambledFile(const FileLocation& file, const std::function<void(IniFile&)>& block,
                       const std::function<void()>& cleanup = {}, FileSystem& fs = SystemFileSystem());

}  // namespace vaxtorin
