// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Vaxtorin Team
// Colours, and the one conversion from Windows colour values (0x00BBGGRR), in which the program's
// colours are written, to RGB.
#pragma once

#include <cstdint>

namespace vaxtorin {

struct Rgb {
  std::uint8_t red = 0;
  std::uint8_t green = 0;
  std::uint8_t blue = 0;
  friend bool operator==(const Rgb&, const Rgb&) = default;
};

// Blue in the high byte, red in the low.
constexpr Rgb FromWindowsColour(std::uint32_t bgr) {
  return Rgb{static_cast<std::uint8_t>(bgr & 0xFF), static_cast<std::uint8_t>((bgr >> 8) & 0xFF),
             static_cast<std::uint8_t>((bgr >> 16) & 0xFF)};
}

}  // namespace vaxtorin
