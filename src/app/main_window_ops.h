// What the main window's handlers need from the main window itself.
#pragma once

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
  // Neither checks that the file exists or adds an extension; the save dialog asks before
  // replacing a file that exists under the name it returns.
  virtual std::optional<std::string> ChooseFileToOpen(const std::string& initialDir) = 0;
  virtual std::optional<std::string> ChooseFileToSave(const std::string& initialDir) = 0;
  // The selected item of the level list, 0 for "Level 1".
  virtual int SelectedLevel() const = 0;
};

}  // namespace vaxtorin
