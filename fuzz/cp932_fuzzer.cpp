// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Vaxtorin Team
// The cp932 codec both ways on any bytes: decoding gives valid UTF-8, encoding gives text that
// decodes without a replacement character, and a cut never splits a character.
#include <cstdio>
#include <cstdlib>
#include <string>

#include "fuzz_input.h"
#include "files/cp932.h"

namespace {

void Check(bool condition, const char* what) {
  if (!condition) {
    std::fprintf(stderr, "fuzz check failed: %s\n", what);
    std::abort();
  }
}

bool ValidUtf8(const std::string& text) {
  for (std::size_t i = 0; i < text.size();) {
    const auto lead = static_cast<unsigned char>(text[i]);
    const std::size_t length = lead < 0x80 ? 1 : (lead >> 5) == 0x6 ? 2 : (lead >> 4) == 0xE ? 3 : (lead >> 3) == 0x1E ? 4 : 0;
    if (length == 0 || i + length > text.size()) return false;
    for (std::size_t k = 1; k < length; ++k) {
      if ((static_cast<unsigned char>(text[i + k]) & 0xC0) != 0x80) return false;
    }
    i += length;
  }
  return true;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using namespace vaxtorin;
  const std::string bytes(reinterpret_cast<const char*>(data), size);
  Check(ValidUtf8(Cp932ToUtf8(bytes)), "decoding gives valid UTF-8");
  const std::string encoded = Utf8ToCp932(bytes);
  Check(Cp932ToUtf8(encoded).find("\xEF\xBF\xBD") == std::string::npos, "what is encoded decodes cleanly");
  const std::size_t limit = size == 0 ? 0 : data[0];
  const std::string_view cut = Cp932Prefix(encoded, limit);
  Check(cut.size() <= limit && encoded.starts_with(cut), "a cut is a prefix within the limit");
  Check(Cp932ToUtf8(std::string(cut)).find("\xEF\xBF\xBD") == std::string::npos, "a cut splits no character");
  return 0;
}
