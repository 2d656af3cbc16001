// The program's game state and its five windows, created in a fixed order and kept to the end.
#pragma once

#include <memory>
#include <string>

#include "app/qt/clock_random_source.h"
#include "puzzle/board.h"

namespace vaxtorin {

class AboutDialog;
class ControlWindow;
class MainWindow;
class RankWindow;
class ToumeiDialog;

class Program {
 public:
  // programDir: the folder of Settings.ini, with its trailing separator.
  explicit Program(std::string programDir);
  ~Program();
  Program(const Program&) = delete;
  Program& operator=(const Program&) = delete;

  // Shows the main window centred on the desktop, the start panel covering the board.
  void ShowMainWindow();

  const std::string programDir;
  GameState state;
  ClockRandomSource random;
  std::unique_ptr<MainWindow> mainForm;
  std::unique_ptr<AboutDialog> about;
  std::unique_ptr<RankWindow> rankWin;
  std::unique_ptr<ToumeiDialog> toumei;
  std::unique_ptr<ControlWindow> controlWindow;
};

}  // namespace vaxtorin
