// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Vaxtorin Team
// The main window's option values: transparency and its level, boss mode, and where the move count stands.
#pragma once

#include <cstdint>

namespace vaxtorin {

// Where the move count stands in the status bar; stored as 0, 1 and 2.
enum class MoveCountAlignment { Left = 0, Centre = 1, Right = 2 };

// The values live in the main window itself; these read and set them.
class WindowOptions {
 public:
  virtual ~WindowOptions() = default;
  virtual bool AlphaBlend() const = 0;
  virtual void SetAlphaBlend(bool on) = 0;
  virtual std::uint8_t AlphaBlendValue() const = 0;
  virtual void SetAlphaBlendValue(std::uint8_t value) = 0;
  // The check mark of the boss-mode item: the flag's only home.
  virtual bool BossMode() const = 0;
  virtual void SetBossMode(bool on) = 0;
  virtual MoveCountAlignment StatusAlignment() const = 0;
  virtual void SetStatusAlignment(MoveCountAlignment alignment) = 0;
};

}  // namespace vaxtorin
