// A running program for window tests: its five windows over a settings folder of its own.
#pragma once

#include <QTemporaryDir>
#include <QtTest>
#include <memory>

#include "app/qt/main_window.h"
#include "app/qt/program.h"

namespace vaxtorin::testing {

class RunningProgram {
 public:
  // Makes the program and shows its main window; false when the window never showed.
  bool Start() {
    dir_ = std::make_unique<QTemporaryDir>();
    program_ = std::make_unique<Program>(dir_->path().toStdString() + "/");
    program_->ShowMainWindow();
    return QTest::qWaitForWindowExposed(program_->mainForm.get());
  }
  void Stop() {
    program_.reset();
    dir_.reset();
  }

  Program& program() const { return *program_; }
  MainWindow* window() const { return program_->mainForm.get(); }
  QString FilePath(const QString& name) const { return dir_->filePath(name); }
  QString DirPath() const { return dir_->path(); }

 private:
  std::unique_ptr<QTemporaryDir> dir_;
  std::unique_ptr<Program> program_;
};

}  // namespace vaxtorin::testing
