// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Vaxtorin Team
// Recording fakes for the windows the handlers drive.
#pragma once

#include <array>
#include <deque>
#include <functional>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "admin/administrator.h"
#include "boards/board_handlers.h"
#include "game/board_view.h"
#include "game/cell_colours.h"
#include "game/game_window.h"
#include "game/generator.h"
#include "options/boss_mode.h"
#include "options/options_model.h"
#include "options/transparency.h"
#include "ranking/ranking.h"
#include "base/levels.h"

namespace vaxtorin::testing {

class FakeBoardView : public BoardView {
 public:
  FakeBoardView() { colours.fill(kUnlitColour); }
  void SetCellColour(int cell, Rgb colour) override { colours[static_cast<std::size_t>(cell - 1)] = colour; }
  void SetMoveText(const std::string& text) override { moveText = text; }
  void SetCellLit(int cell, bool lit) override { litShown[static_cast<std::size_t>(cell - 1)] = lit; }
  void ShowCursor(std::optional<int> cell) override { cursor = cell; }
  bool ScreenReaderFollows() const override { return screenReader; }
  Rgb colour(int cell) const { return colours[static_cast<std::size_t>(cell - 1)]; }

  std::array<Rgb, kCellCount> colours{};
  std::array<bool, kCellCount> litShown{};
  std::string moveText;
  std::optional<int> cursor;
  bool screenReader = false;
};

// A one-shot timer on a simulated clock: Advance() fires the tick when its time has come.
class FakeTimer : public OneShotTimer {
 public:
  void Stop() override { running = false; }
  void SetInterval(int milliseconds) override { interval = milliseconds; }
  void Start() override {
    running = true;
    due = now + interval;
  }
  void Advance(int milliseconds) {
    const long end = now + milliseconds;
    while (running && due <= end) {
      now = due;
      ++ticks;
      if (onTick) onTick();
      if (running && due <= now) break;  // a handler that leaves the timer running ticks again later
    }
    now = end;
  }

  bool running = false;
  int interval = 0;
  long now = 0;
  long due = 0;
  int ticks = 0;
  std::function<void()> onTick;
};

// Draws from a script, then from a simple sequence; counts reseeds.
class ScriptedRandom : public RandomSource {
 public:
  explicit ScriptedRandom(std::deque<int> script = {}) : script_(std::move(script)) {}
  void ReseedFromClock() override { ++reseeds; }
  int Draw(int bound) override {
    ++draws;
    if (!script_.empty()) {
      const int value = script_.front();
      script_.pop_front();
      return value;
    }
    next_ = (next_ + 7) % bound;  // 7 and 25 are coprime: every cell comes up
    return next_;
  }

  int reseeds = 0;
  int draws = 0;

 private:
  std::deque<int> script_;
  int next_ = 0;
};

// Records the generator's marks, for every fake that is shown them (the interface, or one built on it).
template <typename View = GeneratorMarksView>
class RecordsMarks : public View {
 public:
  void ShowGeneratorMarks(const GeneratorMarks& marks) override { shownMarks.push_back(marks); }
  std::vector<GeneratorMarks> shownMarks;
};

class FakeNewGameView : public NewGameView, public RecordsMarks<> {
 public:
  void SetCaption(const std::string& text) override { caption = text; }
  void HideStartPanel() override { startPanelHidden = true; }

  std::string caption;
  bool startPanelHidden = false;
};

// The main window as a game sees it, with the administrator window's marks.
class FakeGameWindow : public GameWindow, public RecordsMarks<> {
 public:
  void SetCaption(const std::string& text) override { caption = text; }
  void HideStartPanel() override { startPanelVisible = false; }
  bool StartPanelVisible() const override { return startPanelVisible; }
  void SetStartPanelVisible(bool visible) override { startPanelVisible = visible; }
  void ShowCongratulation(const std::string& text) override {
    congratulations.push_back(text);
    if (onCongratulation) onCongratulation();
  }
  bool AskYesNo(const std::string& text) override {
    questions.push_back(text);
    return answerYes;
  }
  int SelectedLevel() const override { return level; }
  void CloseMainWindow() override { ++closeRequests; }

  std::string caption;
  bool startPanelVisible = true;
  bool answerYes = true;
  std::vector<std::string> congratulations;
  std::function<void()> onCongratulation;
  std::vector<std::string> questions;
  int closeRequests = 0;
  int level = 0;
};

// What the main window shows of the options, as it was last told.
class FakeOptionsView : public OptionsView {
 public:
  void ShowOpacity(bool on, std::uint8_t level) override { opacity = {on, int{level}}; }
  void ShowBossMode(bool on) override { bossMode = on; }
  void ShowMoveCountAlignment(MoveCountAlignment value) override { alignment = value; }

  std::optional<std::pair<bool, int>> opacity;
  std::optional<bool> bossMode;
  std::optional<MoveCountAlignment> alignment;
};

// The board file dialogs: the path the player chooses, or Cancel.
class FakeBoardFileDialogs : public BoardFileDialogs {
 public:
  std::optional<std::string> ChooseFileToOpen(const std::string& initialDir) override {
    dialogDirs.push_back(initialDir);
    return openAnswer;
  }
  // The name the player typed, as the dialog makes it.
  std::optional<std::string> ChooseFileToSave(const std::string& initialDir,
                                              const std::function<std::string(const std::string&)>& finalName) override {
    dialogDirs.push_back(initialDir);
    if (!saveAnswer) return std::nullopt;
    return finalName(*saveAnswer);
  }

  std::optional<std::string> openAnswer;
  std::optional<std::string> saveAnswer;
  std::vector<std::string> dialogDirs;
};

// Answers the name question from a script of answers (nothing for Cancel).
class FakeNameQuestion : public NameQuestion {
 public:
  std::optional<std::string> AskName(const std::string& prompt) override {
    prompts.push_back(prompt);
    if (whileOpen) whileOpen();
    return answer;
  }
  std::optional<std::string> answer;
  std::vector<std::string> prompts;
  std::function<void()> whileOpen;
};

class FakeRankingWindow : public RankingWindow {
 public:
  void SetMovesText(int row, const std::string& text) override { moves.at(static_cast<std::size_t>(row - 1)) = text; }
  void SetNameText(int row, const std::string& text) override { names.at(static_cast<std::size_t>(row - 1)) = text; }
  void ShowModal() override {
    ++shown;
    if (whileShown) whileShown();
  }
  void Close() override { ++closed; }
  bool AskYesNo(const std::string& text) override {
    questions.push_back(text);
    return answerYes;
  }
  int closed = 0;
  std::array<std::string, kLevelCount> moves{};
  std::array<std::string, kLevelCount> names{};
  int shown = 0;
  bool answerYes = true;
  std::vector<std::string> questions;
  std::function<void()> whileShown;
};

class FakeAdministratorWindow : public RecordsMarks<AdministratorWindow> {
 public:
  void ShowInFront() override { ++shownInFront; }
  int shownInFront = 0;
};

// Answers the login with a typed text (checked as the real box checks it), or Cancel.
class FakePasswordQuestion : public PasswordQuestion {
 public:
  bool AskPassword(const std::string& caption, const std::string& prompt,
                   const std::function<bool(const std::string&)>& check) override {
    asked.push_back(caption + " / " + prompt);
    return typed && check(*typed);
  }
  std::optional<std::string> typed;  // nothing: Cancel
  std::vector<std::string> asked;
};

// The notification area: whether it takes the icon, and what is in it.
class FakeShowAgainCalls : public ShowAgainCalls {
 public:
  bool Listen() override {
    listening = canListen;
    return canListen;
  }
  void StopListening() override { listening = false; }
  bool listening = false;
  bool canListen = true;
};

class FakeTrayIcon : public TrayIcon {
 public:
  bool Show() override {
    ++showCalls;
    if (areaPresent) iconShown = true;
    return areaPresent;
  }
  void Hide() override { iconShown = false; }
  bool areaPresent = true;
  bool iconShown = false;
  int showCalls = 0;
};

class FakeBossModeWindow : public BossModeWindow {
 public:
  void HideMainWindow() override {
    events.push_back(iconShownBy && *iconShownBy ? "hide (icon there)" : "hide (no icon)");
    visible = false;
  }
  void ShowMainWindowInFront() override {
    events.push_back("show in front");
    visible = true;
  }
  void ShowError(const std::string& text) override { errors.push_back(text); }
  bool visible = true;
  const bool* iconShownBy = nullptr;  // to record whether the icon was there when the window went
  std::vector<std::string> events;
  std::vector<std::string> errors;
};

// The transparency dialog's slider, which raises its change event when a move changes its position
// (the real slider's range is the real dialog's to keep, and its tests').
class FakeTransparencyDialog : public TransparencyDialog {
 public:
  void ShowModal() override {
    ++shown;
    if (onShow) onShow();
    if (whileOpen) whileOpen();
  }
  void SetSliderPosition(int value) override {
    if (value == position) return;
    position = value;
    if (onChange) onChange(position);
  }
  int position = 200;  // as laid out
  int shown = 0;
  std::function<void()> onShow;
  std::function<void(int)> onChange;
  std::function<void()> whileOpen;
};

// Boards written as five rows of "#" (lit) and "." (unlit).
inline Board BoardFromRows(const std::vector<std::string>& rows) {
  Board board;
  for (int cell = 1; cell <= kCellCount; ++cell) {
    board[cell] = rows[static_cast<std::size_t>((cell - 1) / 5)][static_cast<std::size_t>((cell - 1) % 5)] == '#';
  }
  return board;
}

}  // namespace vaxtorin::testing
