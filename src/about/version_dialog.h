// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Vaxtorin Team
// The version dialog (About): the program's name, its version and a link, and its handlers.
#pragma once

#include <string>

#include "about/link_opener.h"
#include "base/on_first_use.h"
#include "base/version.h"
#include "base/spoken_text.h"

namespace vaxtorin {

// "v." and the version the build gives (project(VERSION) in CMakeLists.txt).
inline std::string VersionLabelText() { return std::string("v.") + kProgramVersion; }
// The link: who made the program; it opens the program's help page.
inline constexpr const char* kCreditLine = QT_TRANSLATE_NOOP("Vaxtorin", "Vaxtorin Team (ヘルプ)");

class VersionDialog {
 public:
  virtual ~VersionDialog() = default;
  // Shows the dialog modally; returns when it is closed.
  virtual void ShowModal() = 0;
  // Ends the modal showing.
  virtual void Close() = 0;
  // The link takes its after-click font, for the rest of the run.
  virtual void ShowLinkVisited() = 0;
};

// The version dialog's handlers: the menu's and the start panel's "バージョン情報", the dialog's
// button and its link.
class VersionDialogHandlers {
 public:
  VersionDialogHandlers(std::string linkAddress, LinkOpener& opener, OnFirstUse<VersionDialog>& dialog)
      : linkAddress_(std::move(linkAddress)), opener_(opener), dialog_(dialog) {}
  // "バージョン情報", from the menu or the start panel.
  void Show() { dialog_->ShowModal(); }
  // "閉じる".
  void Close() { dialog_->Close(); }
  // A click on the link: the address opens, then the link shows that it was followed.
  void OpenLink() {
    opener_.Open(linkAddress_);
    dialog_->ShowLinkVisited();
  }

 private:
  std::string linkAddress_;
  LinkOpener& opener_;
  OnFirstUse<VersionDialog>& dialog_;
};

}  // namespace vaxtorin
