// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Vaxtorin Team
// Passing quickly over lines that do not matter: finds the first LF whose next byte is one of a few
// that may start a line worth a look (a section header: '[', or a blank before it; a key's name).
// Where the processor has AVX2, 32 bytes are looked at at a time; elsewhere memchr finds one LF after
// another. A reader of a large file that is not ours, and a writer of a large section, spend their
// time here.
#pragma once

#include <array>
#include <cstddef>
#include <string>
#include <string_view>

namespace vaxtorin {

// The bytes that make a line worth a look when they start it.
class LineStarts {
 public:
  LineStarts() = default;
  explicit LineStarts(std::string_view bytes) {
    for (char c : bytes) Add(c);
  }
  void Add(char c) {
    bool& in = table_[static_cast<unsigned char>(c)];
    if (!in) list_ += c;
    in = true;
  }
  bool contains(char c) const { return table_[static_cast<unsigned char>(c)]; }
  std::string_view list() const { return list_; }

 private:
  std::array<bool, 256> table_{};
  std::string list_;
};

// What may start a section header: '[', or a blank before it.
const LineStarts& HeaderStarts();

// The position of the first LF in `bytes` followed by one of `starts`, or npos. The fastest way the
// processor has, unless the plain way is asked for.
std::size_t FindLineFeedBefore(std::string_view bytes, const LineStarts& starts);

// The same in a text whose every byte is XORed with `mask` (a scrambled file, before it is
// unscrambled): the LF and the starts are looked for as they stand there.
std::size_t FindLineFeedBeforeMasked(std::string_view bytes, const LineStarts& starts, unsigned char mask);

// From now on, the plain way everywhere: so that the tests of everything that reads INI text run on
// the path of a processor without AVX2 too.
void UsePlainLineSearch(bool plain);

// Each way, so that a test can hold one against the other.
std::size_t FindLineFeedBeforePlain(std::string_view bytes, const LineStarts& starts);
#ifdef __x86_64__
bool ProcessorHasAvx2();
std::size_t FindLineFeedBeforeAvx2(std::string_view bytes, const LineStarts& starts);
#endif

}  // namespace vaxtorin
