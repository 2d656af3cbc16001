// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Vaxtorin Team
// The version dialog, as the handlers that open it see it, and its link.
#pragma once

#include <string>

namespace vaxtorin {

inline constexpr const char* kVersionText = "v.1.09";
// The link: who made the program; it opens the program's help page.
inline constexpr const char* kCreditLine = "Vaxtorin Team (ヘルプ)";

class VersionDialog {
 public:
  virtual ~VersionDialog() = default;
  // Shows the dialog modally; returns when it is closed.
  virtual void ShowModal() = 0;
};

// Opens an address (a web address, or a file's path) with the desktop's default handler, without
// waiting for it and without looking at its result.
class LinkOpener {
 public:
  virtual ~LinkOpener() = default;
  virtual void Open(const std::string& address) = 0;
};

// The version dialog as its handlers see it.
class AboutView {
 public:
  virtual ~AboutView() = default;
  // Ends the modal showing.
  virtual void Close() = 0;
  // The link takes its after-click font, for the rest of the run.
  virtual void ShowLinkVisited() = 0;
};

// The version dialog's handlers.
class AboutHandlers {
 public:
  AboutHandlers(std::string linkAddress, LinkOpener& opener, AboutView& view)
      : linkAddress_(std::move(linkAddress)), opener_(opener), view_(view) {}
  // "閉じる".
  void Button1Click() { view_.Close(); }
  // A click on the link: the address opens, then the link shows that it was followed.
  void URLLabel1Click() {
    opener_.Open(linkAddress_);
    view_.ShowLinkVisited();
  }

 private:
  std::string linkAddress_;
  LinkOpener& opener_;
  AboutView& view_;
};

}  // namespace vaxtorin
