// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Vaxtorin Team
// The program's help: its page, compiled in, in a window of its own, made when first asked for.
#pragma once

#include <memory>

#include "about/help.h"

class QWidget;

namespace vaxtorin {

class HelpBrowser;

class HelpWindow : public HelpView {
 public:
  HelpWindow();
  ~HelpWindow() override;
  // Shows the window (centred on the desktop the first time) and brings it to the front.
  void ShowHelp() override;
  // The window, made on the first call (the first ShowHelp makes it too), not shown.
  QWidget* Window();

 private:
  std::unique_ptr<HelpBrowser> browser_;
};

}  // namespace vaxtorin
