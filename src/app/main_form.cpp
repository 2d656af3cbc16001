// The main window's event handlers.
#include "app/main_form.h"

namespace vaxtorin {

// Connects the main window's events to the game's functions and settings file. New games and timer
// ticks share one Moves object, and settings are loaded on creation and saved on closing.
MainForm::MainForm(GameState& state, MainFormParts parts)
    : state_(state), parts_(parts), moves_(state, parts.board, parts.timer) {}

void MainForm::NewGameBtnClick() {
  GenerateNewGame(state_, moves_, parts_.random, parts_.newGame, parts_.window.SelectedLevel());
}

void MainForm::Tim1Timer() {
  // The qualified name picks the free function; unqualified, it would find this member.
  vaxtorin::Tim1Timer(state_, moves_, parts_.timer, parts_.window, [this] {
    RecordBestScore(parts_.settingsPath, state_.moveCount, state_.levelIndex, parts_.nameQuestion);
  });
}

void MainForm::Pat1Click() {
  if (parts_.window.AskYesNo(kDiscardGameQuestion)) parts_.window.SetStartPanelVisible(true);
}

void MainForm::RankClick() { ShowRanking(parts_.settingsPath, parts_.ranking); }

void MainForm::FormCreate() {
  LoadSettings(parts_.settingsPath, parts_.options);
  state_.board.Clear();
}

void MainForm::FormClose() { SaveSettings(parts_.settingsPath, parts_.options); }

bool MainForm::FormCloseQuery() {
  // With the start panel up, the window closes without a question.
  if (parts_.window.StartPanelVisible()) return true;
  return parts_.window.AskYesNo(kDiscardGameQuestion);
}

}  // namespace vaxtorin
