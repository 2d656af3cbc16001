// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Vaxtorin Team
// The window options' values (transparency and its level, boss mode, where the move count stands):
// one record, which the options' handlers own, read from and write to the settings file
// (stored_options.h), and the main window draws.
#pragma once

#include <cstdint>

namespace vaxtorin {

// Where the move count stands in the status bar; stored as 0, 1 and 2.
enum class MoveCountAlignment { Left = 0, Centre = 1, Right = 2 };

// The values before the settings are read are the window's as it is laid out (and shown so at
// start): no transparency at level 200, boss mode off, the count on the right. The stored defaults,
// for a key the settings file lacks, are the key table's (stored_options.cpp).
struct OptionsModel {
  bool alphaBlend = false;             // the window is translucent
  std::uint8_t alphaBlendValue = 200;  // its opacity
  bool bossMode = false;               // joshi: a typed character hides the window
  MoveCountAlignment moveCount = MoveCountAlignment::Right;

  friend bool operator==(const OptionsModel&, const OptionsModel&) = default;
};

// How the main window shows the options.
class OptionsView {
 public:
  virtual ~OptionsView() = default;
  // The window's opacity: `level` of 255 while `on`, fully opaque while not.
  virtual void ShowOpacity(bool on, std::uint8_t level) = 0;
  // The check mark of the menu item "上司対策モード".
  virtual void ShowBossMode(bool on) = 0;
  virtual void ShowMoveCountAlignment(MoveCountAlignment alignment) = 0;
};

}  // namespace vaxtorin
