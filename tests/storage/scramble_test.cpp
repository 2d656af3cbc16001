// The scramble: every byte XORed with the mask, both ways.
#include "storage/scramble.h"

#include <string>

#include <gtest/gtest.h>

namespace vaxtorin {
namespace {

TEST(ScrambleBytes, ChangesEveryByteKeepsTheLengthAndUndoesItself) {
  std::string original;
  for (int i = 0; i < 256 * 3 + 5; ++i) original += static_cast<char>(i % 256);  // not a multiple of 8
  std::string bytes = original;
  ScrambleBytes(bytes.data(), bytes.size());
  ASSERT_EQ(bytes.size(), original.size());
  for (std::size_t i = 0; i < bytes.size(); ++i) {
    ASSERT_EQ(static_cast<unsigned char>(bytes[i]), static_cast<unsigned char>(original[i]) ^ kScrambleMask) << i;
  }
  ScrambleBytes(bytes.data(), bytes.size());
  EXPECT_EQ(bytes, original);
}

}  // namespace
}  // namespace vaxtorin
