// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Vaxtorin Team
// The window options' own handlers: the values read from the settings file when the main window is
// made and written when it closes, and the menu's three places for the move count.
#pragma once

#include "files/file_location.h"
#include "options/options_model.h"

namespace vaxtorin {

class Options {
 public:
  Options(OptionsModel& options, OptionsView& view, FileLocation settingsFile)
      : options_(options), view_(view), settingsFile_(std::move(settingsFile)) {}

  // The stored options go in place and show; a missing or malformed one takes its stored default.
  // An error leaves every value as it was.
  void LoadStored();
  // All four are stored.
  void Store();
  // Shows every value as it is now.
  void ShowAll();
  // The menu's three places for the move count: right, centre, left.
  void PlaceMoveCount(MoveCountAlignment alignment) {
    options_.moveCount = alignment;
    view_.ShowMoveCountAlignment(alignment);
  }

 private:
  OptionsModel& options_;
  OptionsView& view_;
  FileLocation settingsFile_;
};

}  // namespace vaxtorin
