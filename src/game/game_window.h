// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Vaxtorin Team
// The main window as a game needs it: the start panel over the board, the level chosen on it, the
// caption, and the questions and the congratulation a game asks and shows.
#pragma once

#include <string>

#include "base/spoken_text.h"
#include "game/clear_detection.h"
#include "game/generator.h"

namespace vaxtorin {

// Asked before a game in progress is thrown away.
inline constexpr const char* kDiscardGameQuestion = QT_TRANSLATE_NOOP("Vaxtorin", "プレイ中の盤面がクリアされます。\r\nよろしいですか？");

// The start panel and the congratulation come from ClearView, the caption and the start panel's
// hiding from NewGameView.
class GameWindow : public ClearView, public NewGameView {
 public:
  // A Yes/No question with a question icon and a blank title, modal to the main window; true on Yes.
  virtual bool AskYesNo(const std::string& text) = 0;
  // The selected item of the level list, 0 for "Level 1".
  virtual int SelectedLevel() const = 0;
  virtual void CloseMainWindow() = 0;
};

}  // namespace vaxtorin
