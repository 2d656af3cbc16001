// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Vaxtorin Team
// The text an INI reader/writer works on: a file on disk (disk_text.h), or a text in memory (here),
// which lets the syntax and the merge run without a file.
#pragma once

#include <cstddef>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "files/byte_stream.h"

namespace vaxtorin {

class IniText {
 public:
  virtual ~IniText() = default;
  // How the player knows the text, for messages.
  virtual const std::string& path() const = 0;
  // The current version, read from its start; nothing when there is none. Raises StorageError when
  // it is there but cannot be read.
  virtual std::unique_ptr<ByteSource> Read() = 0;
  // What makes a new version: it reads the current one (nullptr: none; it may rewind it) and writes
  // the new one to `out`. False leaves the text as it is.
  using Producer = std::function<bool(ByteSource* current, ByteSink& out)>;
  // Replaces the text in one step. Raises StorageError when it cannot.
  virtual void Replace(const Producer& produce) = 0;
};

// A text in memory, read in blocks of a chosen size.
class MemoryText final : public IniText {
 public:
  explicit MemoryText(std::optional<std::string> text = std::nullopt, std::size_t blockBytes = 1 << 18)
      : text_(std::move(text)), blockBytes_(blockBytes) {}

  const std::optional<std::string>& text() const { return text_; }

  const std::string& path() const override { return name_; }
  std::unique_ptr<ByteSource> Read() override {
    return text_ ? std::make_unique<MemorySource>(*text_, blockBytes_) : nullptr;
  }
  void Replace(const Producer& produce) override {
    StringSink out;
    std::optional<MemorySource> current;
    if (text_) current.emplace(*text_, blockBytes_);
    if (produce(current ? &*current : nullptr, out)) text_ = out.text();
  }

 private:
  std::optional<std::string> text_;
  std::size_t blockBytes_;
  std::string name_ = "(memory)";
};

}  // namespace vaxtorin
