// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Vaxtorin Team
// The main window (MainForm): the board, the start panel (NewPanel) laid over it between games, and
// the cells' popup menu (PopupMenu1). It says what its controls and events do only through its
// signals: ControlUsed with the control's name, and one signal per event; Program connects them.
#pragma once

#include <QWidget>
#include <vector>

#include "base/key_press.h"
#include "game/game_window.h"
#include "options/boss_mode.h"
#include "options/options_model.h"

class QAction;
class QComboBox;
class QFrame;
class QLabel;
class QMenu;

namespace vaxtorin {

class BoardPanel;

class MainWindow : public QWidget, public GameWindow, public OptionsView, public BossModeWindow {
  Q_OBJECT

 public:
  MainWindow();
  ~MainWindow() override;

  BoardPanel& board() { return *board_; }
  // The names of the controls that raise ControlUsed: the start panel's buttons, the menu's items and
  // the window's keys.
  static std::vector<const char*> ControlNames();

  // GameWindow
  bool StartPanelVisible() const override;
  void SetStartPanelVisible(bool visible) override;
  void ShowCongratulation(const std::string& text) override;
  void SetCaption(const std::string& caption) override;
  void HideStartPanel() override { SetStartPanelVisible(false); }
  bool AskYesNo(const std::string& text) override;
  int SelectedLevel() const override;
  void CloseMainWindow() override { close(); }
  // OptionsView
  void ShowOpacity(bool on, std::uint8_t level) override;
  void ShowBossMode(bool on) override;
  void ShowMoveCountAlignment(MoveCountAlignment alignment) override;
  // BossModeWindow
  void HideMainWindow() override;
  void ShowMainWindowInFront() override;
  void ShowError(const std::string& text) override;

 signals:
  // A control was used, by its object name: a start panel's button, a menu item, F1 ("Help").
  void ControlUsed(const char* control);
  // A key that reached the window itself, not one of its controls.
  void FormKeyDown(const KeyPress& press);
  // The window is asked to close: `canClose` says whether it may.
  void FormCloseQuery(bool& canClose);
  // The window closes.
  void FormClose();

 protected:
  void keyPressEvent(QKeyEvent* event) override;
  void closeEvent(QCloseEvent* event) override;
  void contextMenuEvent(QContextMenuEvent* event) override;
  void focusInEvent(QFocusEvent* event) override;
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void BuildStartPanel();
  void BuildPopupMenu();
  // Shift+F10 and the Menu key during a game: the cells' menu at the keyboard's cursor, or at the
  // board's centre while there is none.
  void ShowPopupMenuAtCursor();
  // After another window of the game's has gone (a dialog, a box, the menu, a file dialog), the
  // keyboard comes back here when no other window of the game's has it: the window is active again
  // and the focus on the level list or the board's cursor, where a screen reader says it.
  void TakeTheKeyboardBack();

  BoardPanel* board_ = nullptr;
  QFrame* newPanel_ = nullptr;
  QComboBox* level_ = nullptr;
  QMenu* popupMenu_ = nullptr;
  QLabel* farewell_ = nullptr;  // what boss mode's hiding key says, as the window goes
  QAction* joshi_ = nullptr;
  QAction* clear_ = nullptr;
  QAction* nonClear_ = nullptr;
  QAction* migi_ = nullptr;
  QAction* manaka_ = nullptr;
  QAction* hidari_ = nullptr;
};

}  // namespace vaxtorin
