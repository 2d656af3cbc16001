// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Vaxtorin Team
// Counting what a reader takes of a file: a text in memory that counts its passes and the bytes they
// read, and the bytes the whole process has read from files so far.
#pragma once

#include <cstddef>
#include <fstream>
#include <memory>
#include <optional>
#include <string>

#include "files/ini_text.h"

namespace vaxtorin::testing {

class CountingText final : public IniText {
 public:
  explicit CountingText(std::optional<std::string> text, std::size_t blockBytes = 1 << 18) : memory_(std::move(text), blockBytes) {}

  const std::optional<std::string>& text() const { return memory_.text(); }
  // The passes over the text begun so far (each read, and each replacement of a text that is there),
  // and the bytes they took, a rewound pass counting again.
  int passes() const { return passes_; }
  std::size_t bytesRead() const { return bytes_; }

  const std::string& path() const override { return memory_.path(); }
  std::unique_ptr<ByteSource> Read() override {
    ++passes_;
    std::unique_ptr<ByteSource> source = memory_.Read();
    return source ? std::make_unique<Counting>(std::move(source), bytes_) : nullptr;
  }
  void Replace(const Producer& produce) override {
    memory_.Replace([&](ByteSource* current, ByteSink& out) {
      if (!current) return produce(nullptr, out);
      ++passes_;
      Counting counted(*current, bytes_);
      return produce(&counted, out);
    });
  }

 private:
  class Counting final : public ByteSource {
   public:
    Counting(std::unique_ptr<ByteSource> owned, std::size_t& bytes) : owned_(std::move(owned)), source_(*owned_), bytes_(bytes) {}
    Counting(ByteSource& source, std::size_t& bytes) : source_(source), bytes_(bytes) {}
    std::string_view NextBlock() override {
      const std::string_view block = source_.NextBlock();
      bytes_ += block.size();
      return block;
    }
    bool failed() const override { return source_.failed(); }
    void Rewind() override { source_.Rewind(); }

   private:
    std::unique_ptr<ByteSource> owned_;
    ByteSource& source_;
    std::size_t& bytes_;
  };

  MemoryText memory_;
  int passes_ = 0;
  std::size_t bytes_ = 0;
};

// The bytes this process has read through read(2) and its kin, from /proc/self/io; nothing where
// the kernel does not tell.
inline std::optional<long long> BytesReadByProcess() {
  std::ifstream io("/proc/self/io");
  std::string field;
  long long value = 0;
  while (io >> field >> value) {
    if (field == "rchar:") return value;
  }
  return std::nullopt;
}

}  // namespace vaxtorin::testing
