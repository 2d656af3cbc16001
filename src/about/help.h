// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Vaxtorin Team
// The program's help (F1), in a window of its own.
#pragma once

namespace vaxtorin {

class HelpView {
 public:
  virtual ~HelpView() = default;
  // Shows the help and brings it to the front.
  virtual void ShowHelp() = 0;
};

}  // namespace vaxtorin
