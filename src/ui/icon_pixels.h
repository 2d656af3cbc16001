// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Vaxtorin Team
// The window icon's pixels at the sizes a window is given, compiled in from data/icons by the build.
#pragma once

#include <cstdint>

namespace vaxtorin {

struct IconPixels {
  int size;                     // width and height
  const std::uint32_t* pixels;  // premultiplied ARGB, size × size, row by row
};

extern const IconPixels kIconPixels[];
extern const int kIconPixelsCount;

}  // namespace vaxtorin
