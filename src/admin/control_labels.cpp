// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Vaxtorin Team
// The administrator window's label texts.
#include "admin/control_labels.h"

namespace vaxtorin {

std::string ControlLabelText(int cell, const std::optional<GeneratorMarks>& marks) {
  std::string text = "Block" + std::to_string(cell);
  if (marks) text += (*marks)[static_cast<std::size_t>(cell - 1)] ? "-○" : "-×";
  return text;
}

}  // namespace vaxtorin
