// The main window's option values.
#include "options/window_options.h"

namespace vaxtorin {

MoveCountAlignment AlignmentFromCode(std::int32_t code) {
  if (code == 0) return MoveCountAlignment::Left;
  if (code == 1) return MoveCountAlignment::Centre;
  return MoveCountAlignment::Right;
}

}  // namespace vaxtorin
