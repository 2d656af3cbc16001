// Cell colours and the one conversion from Windows colour values (0x00BBGGRR) to RGB.
#pragma once

#include <cstdint>

namespace vaxtorin {

struct Rgb {
  std::uint8_t red = 0;
  std::uint8_t green = 0;
  std::uint8_t blue = 0;
  friend bool operator==(const Rgb&, const Rgb&) = default;
};

// The game's colours are written as Windows colour values: blue in the high byte, red in the low.
constexpr Rgb FromWindowsColour(std::uint32_t bgr) {
  return Rgb{static_cast<std::uint8_t>(bgr & 0xFF), static_cast<std::uint8_t>((bgr >> 8) & 0xFF),
             static_cast<std::uint8_t>((bgr >> 16) & 0xFF)};
}

inline constexpr Rgb kLitColour = FromWindowsColour(0xD0FFFF);        // pale yellow
inline constexpr Rgb kUnlitColour = FromWindowsColour(0xFFD0D0);      // pale blue
inline constexpr Rgb kHighlightColour = FromWindowsColour(0xD0D0FF);  // pale red: just toggled

}  // namespace vaxtorin
