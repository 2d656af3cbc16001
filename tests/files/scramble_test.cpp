// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Vaxtorin Team
// The scramble: every byte XORed with the mask, both ways.
#include "files/scramble.h"

#include <string>

#include <gtest/gtest.h>

namespace vaxtorin {
namespace {

// The mask is part of the file format: every file ever written depends on it.
TEST(ScrambleBytes, XorsWithA5) {
  using namespace std::string_literals;
  std::string bytes = "[Vaxtorin]\r\nte=1\x00\xFF"s;
  ScrambleBytes(bytes.data(), bytes.size());
  EXPECT_EQ(bytes, "\xFE\xF3\xC4\xDD\xD1\xCA\xD7\xCC\xCB\xF8\xA8\xAF\xD1\xC0\x98\x94\xA5\x5A"s);
}

TEST(ScrambleBytes, ChangesEveryByteKeepsTheLengthAndUndoesItself) {
  std::string original;
  for (int i = 0; i < 256 * 3 + 5; ++i) original += static_cast<char>(i % 256);  // not a multiple of 8
  std::string bytes = original;
  ScrambleBytes(bytes.data(), bytes.size());
  ASSERT_EQ(bytes.size(), original.size());
  for (std::size_t i = 0; i < bytes.size(); ++i) {
    ASSERT_EQ(static_cast<unsigned char>(bytes[i]), static_cast<unsigned char>(original[i]) ^ 0xA5) << i;
  }
  ScrambleBytes(bytes.data(), bytes.size());
  EXPECT_EQ(bytes, original);
}

// The processor's way and the plain way, over every length of a few of the vector way's rounds and
// from every alignment: each byte XORed, none past the end touched.
TEST(ScrambleBytes, EveryWayXorsExactlyTheBytesGiven) {
  for (const auto scramble : {&ScrambleBytes, &ScrambleBytesPlain}) {
    for (std::size_t offset = 0; offset < 4; ++offset) {
      for (std::size_t length = 0; length <= 300; ++length) {
        std::string bytes(offset + length + 1, '\x11');
        scramble(bytes.data() + offset, length);
        for (std::size_t i = 0; i < bytes.size(); ++i) {
          const bool inside = i >= offset && i < offset + length;
          ASSERT_EQ(static_cast<unsigned char>(bytes[i]), inside ? (0x11 ^ 0xA5) : 0x11) << length << " from " << offset << ", at " << i;
        }
      }
    }
  }
}

}  // namespace
}  // namespace vaxtorin
