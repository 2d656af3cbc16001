// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Vaxtorin Team
// The main window: the board's cells, the status bar, the start panel and the cells' popup menu.
#pragma once

#include <QWidget>
#include <array>

#include "app/main_window_handlers.h"
#include "app/main_window_ops.h"
#include "options/boss_mode.h"
#include "options/window_options.h"
#include "puzzle/administrator.h"
#include "puzzle/generator.h"
#include "puzzle/window_ops.h"
#include "storage/ranking.h"

class QAction;
class QComboBox;
class QFrame;
class QLabel;
class QMenu;

namespace vaxtorin {

class CellPanel;

class MainWindow : public QWidget,
                   public MainWindowOps,
                   public BoardView,
                   public CursorView,
                   public NewGameView,
                   public WindowOptions,
                   public NameQuestion,
                   public PasswordQuestion,
                   public BossModeWindow {
  Q_OBJECT

 public:
  MainWindow();
  ~MainWindow() override;

  // The handlers that the window's events and controls run from now on.
  void SetHandlers(MainWindowHandlers& handlers) { handlers_ = &handlers; }

  // MainWindowOps
  bool StartPanelVisible() const override;
  void SetStartPanelVisible(bool visible) override;
  bool AskYesNo(const std::string& text) override;
  void CloseMainWindow() override { close(); }
  int SelectedLevel() const override;
  std::optional<std::string> ChooseFileToOpen(const std::string& initialDir) override;
  std::optional<std::string> ChooseFileToSave(const std::string& initialDir,
                                              const std::function<std::string(const std::string&)>& finalName) override;
  void ShowCongratulation(const std::string& text) override;
  // NameQuestion
  std::optional<std::string> AskName(const std::string& prompt) override;
  // PasswordQuestion
  bool AskPassword(const std::string& caption, const std::string& prompt,
                   const std::function<bool(const std::string&)>& check) override;
  // BoardView
  void SetCellColour(int cell, Rgb colour) override;
  void SetMoveText(const std::string& text) override;
  void SetCellLit(int cell, bool lit) override;
  // CursorView
  void ShowCursor(std::optional<int> cell) override;
  // NewGameView
  void SetCaption(const std::string& caption) override;
  void HideStartPanel() override { SetStartPanelVisible(false); }
  // WindowOptions
  bool AlphaBlend() const override { return alphaBlend_; }
  void SetAlphaBlend(bool on) override;
  std::uint8_t AlphaBlendValue() const override { return alphaBlendValue_; }
  void SetAlphaBlendValue(std::uint8_t value) override;
  bool BossMode() const override;
  void SetBossMode(bool on) override;
  MoveCountAlignment StatusAlignment() const override;
  void SetStatusAlignment(MoveCountAlignment alignment) override;
  // BossModeWindow
  void HideMainWindow() override { hide(); }
  void ShowMainWindowInFront() override;
  void ShowError(const std::string& text) override;

 protected:
  void keyPressEvent(QKeyEvent* event) override;
  void closeEvent(QCloseEvent* event) override;
  void contextMenuEvent(QContextMenuEvent* event) override;
  void focusInEvent(QFocusEvent* event) override;

 private:
  // Shift+F10 and the Menu key during a game: the cells' menu at the keyboard's cursor, or at the
  // board's centre while there is none.
  void ShowPopupMenuAtCursor();
  void BuildStartPanel();
  void BuildPopupMenu();
  void ApplyOpacity();

  MainWindowHandlers* handlers_ = nullptr;
  std::array<CellPanel*, kCellCount> cells_{};
  QLabel* movePanel_ = nullptr;
  QFrame* newPanel_ = nullptr;
  QComboBox* level_ = nullptr;
  QMenu* popupMenu_ = nullptr;
  QAction* joshi_ = nullptr;
  bool alphaBlend_ = false;
  std::uint8_t alphaBlendValue_ = 200;
};

}  // namespace vaxtorin
