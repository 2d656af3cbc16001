// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Vaxtorin Team
// The program's help: its page in the desktop's language, compiled in, in a window of its own, made when first asked for.
#pragma once

#include <memory>
#include <string>

#include "about/help.h"

class QWidget;

namespace vaxtorin {

class HelpBrowser;

class HelpWindow : public HelpView {
 public:
  // page: the help page's file name in the desktop's language (help.html, help.en.html).
  explicit HelpWindow(std::string page);
  ~HelpWindow() override;
  // Shows the window (centred on the desktop the first time) and brings it to the front.
  void ShowHelp() override;
  // The window, made on the first call (the first ShowHelp makes it too), not shown.
  QWidget* Window();

 private:
  const std::string page_;
  std::unique_ptr<HelpBrowser> browser_;
};

}  // namespace vaxtorin
