// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Vaxtorin Team
// Taking typed values out of a fuzzer's input bytes.
#pragma once

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <string>

namespace vaxtorin::fuzz {

class Input {
 public:
  Input(const std::uint8_t* data, std::size_t size) : data_(data), size_(size) {}
  bool empty() const { return at_ >= size_; }
  std::uint8_t Byte() { return at_ < size_ ? data_[at_++] : 0; }
  // Up to `limit` bytes, as many as the next two bytes say.
  std::string Bytes(std::size_t limit) {
    const std::size_t wanted = (std::size_t{Byte()} | std::size_t{Byte()} << 8) % (limit + 1);
    const std::size_t taken = std::min(wanted, size_ - std::min(at_, size_));
    std::string bytes(reinterpret_cast<const char*>(data_ + at_), taken);
    at_ += taken;
    return bytes;
  }

 private:
  const std::uint8_t* data_;
  std::size_t size_;
  std::size_t at_ = 0;
};

// A private folder for the fuzzer's files, in the temporary directory.
std::string ScratchFolder();

}  // namespace vaxtorin::fuzz
