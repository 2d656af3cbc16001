// Transparency.
#include "options/transparency.h"

#include <algorithm>

namespace vaxtorin {

void Transparency::ToumeidoChange(int position) {
  options_.SetAlphaBlendValue(static_cast<std::uint8_t>(std::clamp(position, 0, 255)));
}

}  // namespace vaxtorin
