// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Vaxtorin Team
// Transparency: the main window's opacity switched on and off, and its level set with a slider.
#pragma once

#include "base/key_press.h"
#include "base/on_first_use.h"
#include "options/options_model.h"

namespace vaxtorin {

// The slider's range: the dialog sets levels from 5 (most see-through) to 255 (opaque).
inline constexpr int kSliderMinimum = 5;
inline constexpr int kSliderMaximum = 255;

// How a key moves the slider, as a horizontal scroll bar moves on the desktop the game was designed
// for: Left, Up and Page Up lower the level, Right, Down and Page Down raise it, one step each; Home
// and End go to the ends.
enum class SliderMove { None, Lower, Raise, ToMinimum, ToMaximum };
SliderMove SliderMoveFor(int key);

// The transparency dialog.
class TransparencyDialog {
 public:
  virtual ~TransparencyDialog() = default;
  // Returns when the dialog is closed.
  virtual void ShowModal() = 0;
  // Moves the slider, clamped to its range; a move that changes its position raises its change
  // event (ToumeidoChange) as any move does.
  virtual void SetSliderPosition(int position) = 0;
};

// Transparency's handlers: the menu's "透明化", "透明化解除" and "透明度変更", and the transparency
// dialog's (Toumei) showing and slider (Toumeido).
class Transparency {
 public:
  Transparency(OptionsModel& options, OptionsView& view, OnFirstUse<TransparencyDialog>& dialog)
      : options_(options), view_(view), dialog_(dialog) {}

  // "透明化" and "透明化解除".
  void TurnOn() { SetAlphaBlend(true); }
  void TurnOff() { SetAlphaBlend(false); }
  // "透明度変更": the dialog, modal.
  void ShowLevelDialog() { dialog_->ShowModal(); }
  // The dialog opens: the slider takes the window's level (a level below 5 becomes 5 through the
  // change event).
  void PutLevelOnSlider() { dialog_->SetSliderPosition(options_.alphaBlendValue); }
  // Every move of the slider sets the level at once.
  void SetLevel(int position);

 private:
  void SetAlphaBlend(bool on) {
    options_.alphaBlend = on;
    view_.ShowOpacity(options_.alphaBlend, options_.alphaBlendValue);
  }

  OptionsModel& options_;
  OptionsView& view_;
  OnFirstUse<TransparencyDialog>& dialog_;
};

}  // namespace vaxtorin
