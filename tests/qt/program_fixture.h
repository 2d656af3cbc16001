// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Vaxtorin Team
// A running program for window tests: its windows over a settings folder of its own, its repaint
// timer ticking when the test says so, and its widgets found by their names.
#pragma once

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QStatusBar>
#include <QTemporaryDir>
#include <QtTest>
#include <linux/capability.h>
#include <sys/syscall.h>
#include <unistd.h>

#include <cstdint>
#include <cstdlib>
#include <memory>
#include <random>

#include "ceiling.h"
#include "game/qt/cell_panel.h"
#include "app/qt/main_window.h"
#include "app/qt/program.h"
#include "files/scramble.h"
#include "ui/qt_timer.h"
#include "game/game_state.h"

namespace vaxtorin::testing {

// A timer that ticks only when the test fires it.
class ManualTimer final : public TickingTimer {
 public:
  void Stop() override { running_ = false; }
  void SetInterval(int milliseconds) override { interval_ = milliseconds; }
  void Start() override { running_ = true; }
  void SetTickHandler(std::function<void()> handler) override { handler_ = std::move(handler); }
  // The interval has passed: ticks when running.
  void Fire() {
    if (running_ && handler_) handler_();
  }
  bool running() const { return running_; }
  int interval() const { return interval_; }

 private:
  bool running_ = false;
  int interval_ = 0;
  std::function<void()> handler_;
};

// The generator's draws from a seed, the same at each start of the program, so that a failing test
// draws the same boards when it runs again, alone or with the others: a fixed seed, or
// VAXTORIN_TEST_SEED's. The seed is in the test's output.
class SeededRandomSource final : public RandomSource {
 public:
  void Restart() { engine_.seed(Seed()); }
  // The game reseeds at each new game; here the sequence goes on from the seed instead.
  void ReseedFromClock() override {}
  int Draw(int bound) override { return std::uniform_int_distribution<int>(0, bound - 1)(engine_); }

 private:
  static std::uint32_t Seed() {
    static const std::uint32_t seed = [] {
      const char* chosen = std::getenv("VAXTORIN_TEST_SEED");
      const auto value = static_cast<std::uint32_t>(chosen ? std::strtoul(chosen, nullptr, 10) : 20261215);
      qInfo("random seed %u (VAXTORIN_TEST_SEED)", value);
      return value;
    }();
    return seed;
  }
  std::mt19937 engine_;
};

// The desktop's link handler, recording what it was asked to open.
class RecordingLinkOpener final : public LinkOpener {
 public:
  void Open(const std::string& address) override { opened.push_back(address); }
  std::vector<std::string> opened;
};

// A settings or board file's plain text, and a file written from plain text.
inline QByteArray ReadPlain(const QString& path) {
  QFile file(path);
  if (!file.open(QIODevice::ReadOnly)) return QByteArrayLiteral("(none)");
  QByteArray bytes = file.readAll();
  ScrambleBytes(bytes.data(), static_cast<std::size_t>(bytes.size()));
  return bytes;
}
inline void WritePlain(const QString& path, QByteArray plain) {
  ScrambleBytes(plain.data(), static_cast<std::size_t>(plain.size()));
  QFile file(path);
  QVERIFY(file.open(QIODevice::WriteOnly));
  file.write(plain);
}

// While it lives, this thread opens files as a player does: root's rights to pass over permission
// bits are set aside, and given back at its end. Nothing changes for a player.
class PermissionBitsApply {
 public:
  PermissionBitsApply() {
    if (::geteuid() != 0 || ::syscall(SYS_capget, &header_, saved_) != 0) return;
    __user_cap_data_struct lowered[2] = {saved_[0], saved_[1]};
    lowered[0].effective &= ~((1U << CAP_DAC_OVERRIDE) | (1U << CAP_DAC_READ_SEARCH));
    lowered_ = ::syscall(SYS_capset, &header_, lowered) == 0;
  }
  ~PermissionBitsApply() {
    if (lowered_) ::syscall(SYS_capset, &header_, saved_);
  }
  PermissionBitsApply(const PermissionBitsApply&) = delete;
  PermissionBitsApply& operator=(const PermissionBitsApply&) = delete;

 private:
  __user_cap_header_struct header_{_LINUX_CAPABILITY_VERSION_3, 0};
  __user_cap_data_struct saved_[2] = {};
  bool lowered_ = false;
};

// A top-level window of the program by its name.
inline QWidget* TopLevel(const QString& name) {
  for (QWidget* widget : QApplication::topLevelWidgets()) {
    if (widget->objectName() == name) return widget;
  }
  return nullptr;
}

// A named child of a window; fails the test when there is none.
template <typename T = QWidget>
T* Child(const QObject* parent, const QString& name) {
  T* found = parent ? parent->findChild<T*>(name) : nullptr;
  if (!found) qFatal("no child %s", qPrintable(name));
  return found;
}

class RunningProgram {
 public:
  static constexpr int kDoubleClickMs = 400;

  // Makes the program and shows its main window; false when the window never showed.
  bool Start(const QString& folder = QString()) {
    if (folder.isEmpty()) {
      dir_ = std::make_unique<QTemporaryDir>();
      folder_ = dir_->path();
    } else {
      folder_ = folder;
    }
    random_.Restart();
    const std::string dir = folder_.toStdString() + "/";
    FileLocation settings(dir + "Settings.ini", "");
    settings.lockFolder = dir;
    program_ = std::make_unique<Program>(DataFolder{dir, settings},
                                         ProgramServices{.repaintTimer = repaintTimer_,
                                                         .trayClickTimer = trayClickTimer_,
                                                         .doubleClickMs = kDoubleClickMs,
                                                         .random = random_,
                                                         .links = links_,
                                                         .linkAddress = dir + helpPage_,
                                                         .helpPage = helpPage_,
                                                         .hiddenCopy = {{dir}, "vaxtorin-hidden-test"}});
    program_->ShowMainWindow();
    return QTest::qWaitForWindowExposed(window(), CeilingMs());
  }
  void Stop() {
    program_.reset();
    dir_.reset();
    helpPage_ = "help.html";
  }
  // The help's page in the desktop's language (help.html, help.en.html), for the next Start().
  void SetHelpPage(std::string page) { helpPage_ = std::move(page); }
  const std::string& helpPage() const { return helpPage_; }

  const GameState& state() const { return program_->state(); }
  // Every window of the program but the main one, as the program lists them: made, not shown.
  std::vector<QWidget*> Windows() const {
    std::vector<QWidget*> made;
    for (const auto& make : program_->windows()) made.push_back(make());
    return made;
  }
  QString FilePath(const QString& name) const { return folder_ + "/" + name; }
  QString DirPath() const { return folder_; }
  ManualTimer& repaintTimer() { return repaintTimer_; }
  ManualTimer& trayClickTimer() { return trayClickTimer_; }
  const std::vector<std::string>& openedLinks() const { return links_.opened; }
  // Tim1's interval passes.
  void Tick() { repaintTimer_.Fire(); }
  // "新規ゲーム開始" clicked and the new board painted; false when the start panel stayed.
  bool StartNewGame() {
    QTest::mouseClick(newGameButton(), Qt::LeftButton);
    Tick();
    return newPanel()->isHidden();
  }

  QWidget* window() const { return TopLevel(QStringLiteral("MainForm")); }
  CellPanel* cellPanel(int cell) const { return Child<CellPanel>(window(), QStringLiteral("Panel%1").arg(cell)); }
  QFrame* newPanel() const { return Child<QFrame>(window(), QStringLiteral("NewPanel")); }
  QComboBox* levelList() const { return Child<QComboBox>(window(), QStringLiteral("Level")); }
  QPushButton* button(const char* name) const { return Child<QPushButton>(window(), QString::fromUtf8(name)); }
  QPushButton* newGameButton() const { return button("NewGameBtn"); }
  QPushButton* continueButton() const { return button("Tuduki"); }
  QPushButton* showRankButton() const { return button("ShowRank"); }
  QPushButton* showVersionButton() const { return button("ShowVer"); }
  QLabel* moveLabel() const { return Child<QLabel>(window(), QStringLiteral("Panel0")); }
  QStatusBar* statusBar() const { return Child<QStatusBar>(window(), QStringLiteral("sbTe")); }
  // The cells' menu, made as its first opening makes it.
  QMenu* popupMenu() const {
    auto* main = qobject_cast<MainWindow*>(window());
    if (!main) qFatal("no main window");
    return main->PopupMenu();
  }
  QAction* menuItem(const char* name) const { return Child<QAction>(popupMenu(), QString::fromUtf8(name)); }

 private:
  std::unique_ptr<QTemporaryDir> dir_;
  QString folder_;
  ManualTimer repaintTimer_;
  ManualTimer trayClickTimer_;
  SeededRandomSource random_;
  RecordingLinkOpener links_;
  std::unique_ptr<Program> program_;
  std::string helpPage_ = "help.html";
};

}  // namespace vaxtorin::testing
