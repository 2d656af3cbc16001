// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Vaxtorin Team
// Bytes in blocks, as the INI syntax reads and writes them: from a file on disk (scrambled_io.h) or
// from memory (here), so that the syntax and the merge know nothing of files.
#pragma once

#include <algorithm>
#include <cstddef>
#include <string>
#include <string_view>

#include "files/line_search.h"

namespace vaxtorin {

// A text read one block at a time, from its start.
class ByteSource {
 public:
  virtual ~ByteSource() = default;
  // The next block; empty at the end, or after a read error.
  virtual std::string_view NextBlock() = 0;
  // Whether a read failed: then the text ended early.
  virtual bool failed() const { return false; }
  // Back to the start of the text.
  virtual void Rewind() = 0;
  // Passes over what is left of the text up to the next line that starts with one of `starts`, so
  // that the next block starts with that line (or the text ends); `atLineStart` says whether the
  // text handed out so far ends a line. A source that can do this faster than its blocks can be
  // looked at (a scrambled file, before it is unscrambled) does it and returns true; any other
  // returns false and has passed over nothing.
  virtual bool SkipToLineStartingWith(const LineStarts& /*starts*/, bool /*atLineStart*/) { return false; }
};

// A text written in pieces.
class ByteSink {
 public:
  virtual ~ByteSink() = default;
  void Append(std::string_view bytes) {
    if (!bytes.empty()) last_ = static_cast<unsigned char>(bytes.back());
    Put(bytes);
  }
  // The last byte appended so far, or -1 before the first.
  int lastByte() const { return last_; }

 protected:
  virtual void Put(std::string_view bytes) = 0;

 private:
  int last_ = -1;
};

// A text in memory, given out in blocks of a chosen size.
class MemorySource final : public ByteSource {
 public:
  MemorySource(std::string_view text, std::size_t blockBytes) : text_(text), blockBytes_(std::max<std::size_t>(blockBytes, 1)) {}
  std::string_view NextBlock() override {
    const std::string_view block = text_.substr(std::min(at_, text_.size()), blockBytes_);
    at_ += block.size();
    return block;
  }
  void Rewind() override { at_ = 0; }

 private:
  std::string_view text_;
  std::size_t blockBytes_;
  std::size_t at_ = 0;
};

// A text written to memory.
class StringSink final : public ByteSink {
 public:
  const std::string& text() const { return text_; }

 protected:
  void Put(std::string_view bytes) override { text_.append(bytes); }

 private:
  std::string text_;
};

}  // namespace vaxtorin
