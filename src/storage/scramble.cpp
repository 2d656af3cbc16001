// The scramble.
#include "storage/scramble.h"

#include <cstring>

namespace vaxtorin {

// XORs the bytes in place, eight at a time and the remainder singly; a second run restores them.
void ScrambleBytes(char* bytes, std::size_t size) {
  // The product repeats the mask in all eight bytes, so byte order does not matter.
  constexpr std::uint64_t kWideMask = 0x0101010101010101ULL * kScrambleMask;
  std::size_t i = 0;
  for (; i + 8 <= size; i += 8) {
    std::uint64_t word;
    std::memcpy(&word, bytes + i, 8);
    word ^= kWideMask;
    std::memcpy(bytes + i, &word, 8);
  }
  for (; i < size; ++i) bytes[i] = static_cast<char>(static_cast<unsigned char>(bytes[i]) ^ kScrambleMask);
}

}  // namespace vaxtorin
