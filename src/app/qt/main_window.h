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
class QMenu;

namespace vaxtorin {

class BoardPanel;

class MainWindow : public QWidget, public GameWindow, public OptionsView, public BossModeWindow {
  Q_OBJECT

 public:
  MainWindow();
  ~MainWindow() override;

  BoardPanel& board() { return *board_; }
  // The cells' menu (PopupMenu1), made when first asked for.
  QMenu* PopupMenu();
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
  void HideMainWindow() override { hide(); }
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

 private:
  void BuildStartPanel();
  void BuildPopupMenu();
  // Shift+F10 and the Menu key during a game: the cells' menu at the keyboard's cursor, or at the
  // board's centre while there is none.
  void ShowPopupMenuAtCursor();

  BoardPanel* board_ = nullptr;
  QFrame* newPanel_ = nullptr;
  QComboBox* level_ = nullptr;
  QMenu* popupMenu_ = nullptr;
  QAction* joshi_ = nullptr;
  bool bossModeShown_ = false;  // shown by joshi_ once the menu is made
};

}  // namespace vaxtorin
