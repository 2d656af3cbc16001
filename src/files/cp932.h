// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Vaxtorin Team
// The codec at the file boundary: UTF-8 inside the program, code page 932 (Shift-JIS) on disk.
#pragma once

#include <string>
#include <string_view>

namespace vaxtorin {

// A character without a cp932 form becomes "?".
std::string Utf8ToCp932(std::string_view utf8);
// A byte that is not valid cp932 becomes U+FFFD.
std::string Cp932ToUtf8(std::string_view cp932);
// The longest prefix of at most `limit` bytes that does not split a double-byte character.
std::string_view Cp932Prefix(std::string_view cp932, std::size_t limit);

}  // namespace vaxtorin
