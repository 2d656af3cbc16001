// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Vaxtorin Team
// The codec at the file boundary, on iconv's "CP932".
#include "files/cp932.h"

#include <iconv.h>

#include <algorithm>
#include <cerrno>

#include "files/storage_error.h"

namespace vaxtorin {
namespace {

constexpr std::string_view kReplacementCharacter = "\xEF\xBF\xBD";

bool IsCp932LeadByte(unsigned char byte) { return (byte >= 0x81 && byte <= 0x9F) || (byte >= 0xE0 && byte <= 0xFC); }

std::size_t Utf8SequenceLength(unsigned char lead) {
  if (lead < 0x80) return 1;
  if ((lead & 0xE0) == 0xC0) return 2;
  if ((lead & 0xF0) == 0xE0) return 3;
  if ((lead & 0xF8) == 0xF0) return 4;
  return 1;
}

class Converter {
 public:
  Converter(const char* to, const char* from) : handle_(iconv_open(to, from)) {
    if (handle_ == reinterpret_cast<iconv_t>(-1)) throw StorageError("文字コード CP932 の変換ができません");
  }
  ~Converter() { iconv_close(handle_); }
  Converter(const Converter&) = delete;
  Converter& operator=(const Converter&) = delete;

  // Converts `input`; on a sequence it cannot convert, appends `substitute` and skips skip(rest).
  template <typename Skip>
  std::string Run(std::string_view input, std::string_view substitute, Skip skip) {
    iconv(handle_, nullptr, nullptr, nullptr, nullptr);
    std::string output;
    output.reserve(input.size() * 3 / 2 + 8);
    char buffer[4096];
    char* in = const_cast<char*>(input.data());
    std::size_t inLeft = input.size();
    while (inLeft > 0) {
      char* out = buffer;
      std::size_t outLeft = sizeof buffer;
      const std::size_t result = iconv(handle_, &in, &inLeft, &out, &outLeft);
      output.append(buffer, static_cast<std::size_t>(out - buffer));
      if (result != static_cast<std::size_t>(-1) || errno == E2BIG) continue;
      // EILSEQ or EINVAL (a sequence cut off at the end): substitute one character and go on.
      output.append(substitute);
      const std::size_t skipped = std::min(inLeft, skip(static_cast<unsigned char>(*in)));
      in += skipped;
      inLeft -= skipped;
      iconv(handle_, nullptr, nullptr, nullptr, nullptr);
    }
    return output;
  }

 private:
  iconv_t handle_;
};

// ASCII reads the same in both: text of nothing else needs no converter, which loads a module of
// its own the first time.
bool IsAscii(std::string_view text) {
  return std::all_of(text.begin(), text.end(), [](char c) { return static_cast<unsigned char>(c) < 0x80; });
}

}  // namespace

std::string Utf8ToCp932(std::string_view utf8) {
  if (IsAscii(utf8)) return std::string(utf8);
  static Converter converter("CP932", "UTF-8");
  return converter.Run(utf8, "?", Utf8SequenceLength);
}

std::string Cp932ToUtf8(std::string_view cp932) {
  if (IsAscii(cp932)) return std::string(cp932);
  static Converter converter("UTF-8", "CP932");
  return converter.Run(cp932, kReplacementCharacter, [](unsigned char) { return std::size_t{1}; });
}

std::string_view Cp932Prefix(std::string_view cp932, std::size_t limit) {
  std::size_t end = 0;
  while (end < cp932.size()) {
    const std::size_t width = IsCp932LeadByte(static_cast<unsigned char>(cp932[end])) ? 2 : 1;
    if (end + width > limit) break;
    end = std::min(end + width, cp932.size());
  }
  return cp932.substr(0, end);
}

}  // namespace vaxtorin
