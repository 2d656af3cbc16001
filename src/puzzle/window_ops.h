// What the puzzle needs from the main window: cell colours, the move text and the one-shot timer.
#pragma once

#include <string>

#include "puzzle/colour.h"

namespace vaxtorin {

class BoardView {
 public:
  virtual ~BoardView() = default;
  // The cell shows the colour from its next paint on.
  virtual void SetCellColour(int cell, Rgb colour) = 0;
  // The text of the status bar's only panel.
  virtual void SetMoveText(const std::string& text) = 0;
};

// Tim1: a timer used as a restartable one-shot.
class OneShotTimer {
 public:
  virtual ~OneShotTimer() = default;
  virtual void Stop() = 0;
  virtual void SetInterval(int milliseconds) = 0;
  // The next tick comes one full interval after this call.
  virtual void Start() = 0;
};

}  // namespace vaxtorin
