// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Vaxtorin Team
// The window options' own handlers: the values read from the settings file when the main window is
// made (FormCreate) and written when it closes (FormClose), and the menu's three places for the move
// count (MigiClick, ManakaClick, HidariClick: right, centre, left).
#pragma once

#include "files/file_location.h"
#include "options/options_model.h"

namespace vaxtorin {

class Options {
 public:
  Options(OptionsModel& options, OptionsView& view, FileLocation settingsFile)
      : options_(options), view_(view), settingsFile_(std::move(settingsFile)) {}

  // The stored options go in place and show; a missing or malformed one takes its default. An
  // error leaves the values not read yet as they were.
  void FormCreate();
  // All four are stored.
  void FormClose();
  // Shows every value as it is now.
  void ShowAll();
  void MigiClick() { SetMoveCount(MoveCountAlignment::Right); }
  void ManakaClick() { SetMoveCount(MoveCountAlignment::Centre); }
  void HidariClick() { SetMoveCount(MoveCountAlignment::Left); }

 private:
  void SetMoveCount(MoveCountAlignment alignment) {
    options_.moveCount = alignment;
    view_.ShowMoveCountAlignment(alignment);
  }

  OptionsModel& options_;
  OptionsView& view_;
  FileLocation settingsFile_;
};

}  // namespace vaxtorin
