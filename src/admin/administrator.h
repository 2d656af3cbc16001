// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Vaxtorin Team
// The administrator window and its login: which cells the generator pressed, behind a password.
#pragma once

#include <functional>
#include <string>

#include "base/key_press.h"
#include "base/on_first_use.h"
#include "files/file_location.h"
#include "game/generator.h"

namespace vaxtorin {

inline constexpr const char* kLoginCaption = "Control Window for Administrator";
inline constexpr const char* kLoginPrompt = "Login Password";

// The administrator window (ControlWindow): the generator's marks, kept up to date at every new game.
class AdministratorWindow : public GeneratorMarksView {
 public:
  // Shows the window without a modal run and brings it to the front.
  virtual void ShowInFront() = 0;
};

// The login box: a masked entry, OK and Cancel.
class PasswordQuestion {
 public:
  virtual ~PasswordQuestion() = default;
  // Asks for a password and checks it with `check` (which may be slow); true only for OK with a
  // text that `check` accepts.
  virtual bool AskPassword(const std::string& caption, const std::string& prompt,
                           const std::function<bool(const std::string&)>& check) = 0;
};

// The login's handler: Ctrl+K on the main window itself asks for the password (checked against the
// hash in the settings file), and the right one opens the window.
class AdministratorLogin {
 public:
  AdministratorLogin(FileLocation settingsFile, PasswordQuestion& question, OnFirstUse<AdministratorWindow>& window)
      : settingsFile_(std::move(settingsFile)), question_(question), window_(window) {}
  // The K key with Ctrl held; Shift and Alt are not looked at.
  void KeyDown(const KeyPress& press);

 private:
  FileLocation settingsFile_;
  PasswordQuestion& question_;
  OnFirstUse<AdministratorWindow>& window_;
};

}  // namespace vaxtorin
