// The main window: the board's cells, the status bar, the start panel and the cells' popup menu.
#pragma once

#include <QTimer>
#include <QWidget>
#include <array>

#include "app/main_form.h"
#include "app/main_window_ops.h"
#include "puzzle/generator.h"
#include "puzzle/window_ops.h"
#include "storage/settings.h"

class QAction;
class QComboBox;
class QFrame;
class QLabel;
class QMenu;
class QPushButton;
class QStatusBar;

namespace vaxtorin {

class CellPanel;
class Program;

// Tim1 on a QTimer.
class QtOneShotTimer : public OneShotTimer {
 public:
  explicit QtOneShotTimer(QTimer& timer) : timer_(timer) {}
  void Stop() override { timer_.stop(); }
  void SetInterval(int milliseconds) override { timer_.setInterval(milliseconds); }
  void Start() override { timer_.start(); }

 private:
  QTimer& timer_;
};

// The ranking window is made after the main window: its operations are reached when used.
class RankingOfProgram : public RankingView {
 public:
  explicit RankingOfProgram(Program& program) : program_(program) {}
  void SetMovesText(int row, const std::string& text) override;
  void SetNameText(int row, const std::string& text) override;
  void ShowModal() override;
  bool AskYesNo(const std::string& text) override;

 private:
  Program& program_;
};

class MainWindow : public QWidget,
                   public MainWindowOps,
                   public BoardView,
                   public NewGameView,
                   public SettingsWindow,
                   public NameQuestion {
  Q_OBJECT

 public:
  MainWindow(Program& program, RandomSource& random);
  ~MainWindow() override;

  MainForm& form() { return form_; }

  // MainWindowOps
  bool StartPanelVisible() const override;
  void SetStartPanelVisible(bool visible) override;
  bool AskYesNo(const std::string& text) override;
  void CloseMainWindow() override { close(); }
  void ShowVersionDialog() override;
  int SelectedLevel() const override;
  std::optional<std::string> ChooseFileToOpen(const std::string& initialDir) override;
  std::optional<std::string> ChooseFileToSave(const std::string& initialDir) override;
  void ShowCongratulation(const std::string& text) override;
  // NameQuestion
  std::optional<std::string> AskName(const std::string& prompt) override;
  // BoardView
  void SetCellColour(int cell, Rgb colour) override;
  void SetMoveText(const std::string& text) override;
  // NewGameView
  void SetCaption(const std::string& caption) override;
  void HideStartPanel() override { SetStartPanelVisible(false); }
  void ShowGeneratorMarks(const GeneratorMarks& marks) override;
  // SettingsWindow
  bool AlphaBlend() const override { return alphaBlend_; }
  void SetAlphaBlend(bool on) override;
  std::uint8_t AlphaBlendValue() const override { return alphaBlendValue_; }
  void SetAlphaBlendValue(std::uint8_t value) override;
  bool BossMode() const override;
  void SetBossMode(bool on) override;
  MoveCountAlignment StatusAlignment() const override;
  void SetStatusAlignment(MoveCountAlignment alignment) override;

  // The named parts, for the window tests.
  CellPanel* cellPanel(int cell) const { return cells_[static_cast<std::size_t>(cell - 1)]; }
  QFrame* newPanel() const { return newPanel_; }
  QComboBox* levelList() const { return level_; }
  QPushButton* newGameButton() const { return newGameBtn_; }
  QPushButton* continueButton() const { return tuduki_; }
  QPushButton* showRankButton() const { return showRank_; }
  QPushButton* showVersionButton() const { return showVer_; }
  QLabel* moveLabel() const { return movePanel_; }
  QStatusBar* statusBar() const { return sbTe_; }
  QMenu* popupMenu() const { return popupMenu_; }
  QTimer& tim1() { return tim1_; }

 protected:
  void closeEvent(QCloseEvent* event) override;

 private:
  void BuildStartPanel();
  void BuildPopupMenu();
  void ApplyOpacity();

  Program& program_;
  QTimer tim1_;
  QtOneShotTimer timer_{tim1_};
  RankingOfProgram ranking_;
  MainForm form_;

  std::array<CellPanel*, kCellCount> cells_{};
  QStatusBar* sbTe_ = nullptr;
  QLabel* movePanel_ = nullptr;
  QFrame* newPanel_ = nullptr;
  QComboBox* level_ = nullptr;
  QPushButton* newGameBtn_ = nullptr;
  QPushButton* tuduki_ = nullptr;
  QPushButton* showRank_ = nullptr;
  QPushButton* showVer_ = nullptr;
  QMenu* popupMenu_ = nullptr;
  QAction* joshi_ = nullptr;
  bool alphaBlend_ = false;
  std::uint8_t alphaBlendValue_ = 200;
};

}  // namespace vaxtorin
