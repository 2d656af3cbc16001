// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Vaxtorin Team
// The board file dialogs.
#include "boards/qt/board_file_dialogs.h"

#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QMessageBox>

#include "boards/board_file.h"
#include "ui/centring.h"
#include "ui/conversions.h"
#include "ui/window_look.h"

namespace vaxtorin {
namespace {

// The open dialog takes only a file that exists, `finalName` of the one chosen (a name typed as it
// was saved, without ".vxt", opens that board). The save dialog checks the name the file will really
// have, `finalName` of the one chosen, and asks before that file is replaced.
class BoardFileDialog : public QFileDialog {
 public:
  BoardFileDialog(QWidget* owner, const QString& folder, AcceptMode mode,
                  std::function<std::string(const std::string&)> finalName)
      : QFileDialog(owner, QString(), folder, QStringLiteral("Vaxtorinファイル(*.vxt)")), finalName_(std::move(finalName)) {
    setOption(QFileDialog::DontUseNativeDialog);
    setOption(QFileDialog::DontConfirmOverwrite);  // asked here, of the name the file will have
    setAcceptMode(mode);
    setFileMode(mode == AcceptOpen ? QFileDialog::ExistingFile : QFileDialog::AnyFile);
    setDefaultSuffix(QString());
    setWindowModality(Qt::ApplicationModal);
  }

  std::optional<std::string> Run() {
    if (exec() != QDialog::Accepted || selectedFiles().isEmpty()) return std::nullopt;
    const std::string chosen = ToUtf8(selectedFiles().first());
    return finalName_ ? finalName_(chosen) : chosen;
  }

 protected:
  void accept() override {
    const QStringList chosen = selectedFiles();
    if (acceptMode() == AcceptOpen && finalName_ && !chosen.isEmpty()) {
      const QString opened = ToQString(finalName_(ToUtf8(chosen.first())));
      // Qt's own check would refuse the name as typed: Run() opens the board it stands for.
      if (opened != chosen.first()) {
        QDialog::accept();
        return;
      }
    }
    if (acceptMode() == AcceptSave && finalName_ && !chosen.isEmpty() && !QFileInfo(chosen.first()).isDir()) {
      const QFileInfo file(ToQString(finalName_(ToUtf8(chosen.first()))));
      if (file.exists() || file.isSymLink()) {
        QMessageBox question(QMessageBox::Warning, QString(),
                             QFileDialog::tr("%1 already exists.\nDo you want to replace it?").arg(file.fileName()),
                             QMessageBox::Yes | QMessageBox::No, this);
        SetCaption(&question, QString());
        question.setDefaultButton(QMessageBox::No);
        CentreByFrameWhenShown(&question);
        if (question.exec() != QMessageBox::Yes) return;
      }
    }
    QFileDialog::accept();
  }

 private:
  std::function<std::string(const std::string&)> finalName_;
};

QString StartingFolder(const std::string& initialDir) {
  return QDir(ToQString(initialDir)).exists() ? ToQString(initialDir) : QDir::homePath();
}

}  // namespace

std::optional<std::string> QtBoardFileDialogs::ChooseFileToOpen(const std::string& initialDir) {
  const auto opened = [](const std::string& name) {
    return BoardOpenPath(name, [](const std::string& path) { return QFileInfo::exists(ToQString(path)); });
  };
  return BoardFileDialog(owner_, StartingFolder(initialDir), QFileDialog::AcceptOpen, opened).Run();
}

std::optional<std::string> QtBoardFileDialogs::ChooseFileToSave(const std::string& initialDir,
                                                                const std::function<std::string(const std::string&)>& finalName) {
  return BoardFileDialog(owner_, StartingFolder(initialDir), QFileDialog::AcceptSave, finalName).Run();
}

}  // namespace vaxtorin
