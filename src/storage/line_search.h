// Passing quickly over lines that cannot be a section header: finds the first LF whose next byte may
// start a header line ('[', or a blank before it). Where the processor has AVX2, 32 bytes are looked
// at at a time; elsewhere memchr finds one LF after another. A reader of a large file that is not
// ours spends its time here.
#pragma once

#include <cstddef>
#include <string_view>

namespace vaxtorin {

inline constexpr bool MayStartHeader(char c) { return c == '[' || c == ' ' || c == '\t'; }

// The position of that LF in `bytes`, or npos. The fastest way the processor has, unless the plain
// way is asked for.
std::size_t FindLineFeedBeforeHeader(std::string_view bytes);

// From now on, the plain way everywhere: so that the tests of everything that reads INI text run on
// the path of a processor without AVX2 too.
void UsePlainLineSearch(bool plain);

// Each way, so that a test can hold one against the other.
std::size_t FindLineFeedBeforeHeaderPlain(std::string_view bytes);
#ifdef __x86_64__
bool ProcessorHasAvx2();
std::size_t FindLineFeedBeforeHeaderAvx2(std::string_view bytes);
#endif

}  // namespace vaxtorin
