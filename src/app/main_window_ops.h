// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Vaxtorin Team
// What the main window's handlers need from the main window itself.
#pragma once

#include <functional>
#include <optional>
#include <string>

#include "puzzle/clear_detection.h"

namespace vaxtorin {

// The keyboard's cursor drawn on the board (a frame), or none.
class CursorView {
 public:
  virtual ~CursorView() = default;
  virtual void ShowCursor(std::optional<int> cell) = 0;
};

// The program's help, in a window of its own.
class HelpView {
 public:
  virtual ~HelpView() = default;
  virtual void ShowHelp() = 0;
};

// The start panel and the congratulation come from ClearView.
class MainWindowOps : public ClearView {
 public:
  // A Yes/No question with a question icon and a blank title, modal to the main window; true on Yes.
  virtual bool AskYesNo(const std::string& text) = 0;
  virtual void CloseMainWindow() = 0;
  // The board file dialogs, opening in `initialDir`: the chosen path, or nothing when cancelled.
  // The open dialog takes only a file that exists. The save dialog returns the name that
  // `finalName` makes of the one the player chose, and asks before replacing a file that exists
  // under that name.
  virtual std::optional<std::string> ChooseFileToOpen(const std::string& initialDir) = 0;
  virtual std::optional<std::string> ChooseFileToSave(const std::string& initialDir,
                                                      const std::function<std::string(const std::string&)>& finalName) = 0;
  // The selected item of the level list, 0 for "Level 1".
  virtual int SelectedLevel() const = 0;
};

}  // namespace vaxtorin
