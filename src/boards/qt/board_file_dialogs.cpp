// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Vaxtorin Team
// The board file dialogs.
#include "boards/qt/board_file_dialogs.h"

#include <QAbstractItemView>
#include <QAccessible>
#include <QAccessibleWidget>
#include <QComboBox>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QMessageBox>

#include "boards/board_file.h"
#include "ui/centring.h"
#include "ui/conversions.h"
#include "ui/spoken.h"
#include "ui/window_look.h"

namespace vaxtorin {
namespace {

// The dialogs' one file type, drawn in Japanese in every language, told to a screen reader in the
// desktop's.
constexpr const char* kFileType = QT_TRANSLATE_NOOP("Vaxtorin", "Vaxtorinファイル(*.vxt)");

QString FileTypeSpoken(const QString& shown) {
  return shown == QString::fromUtf8(kFileType) ? Spoken(kFileType) : shown;
}

// The file type box of a board file dialog, as screen readers see it: Qt's combo box, whose name and
// value (its current item's text) are the file type in the desktop's language; its list's item says
// the same (BoardFileDialog gives it that text).
class FileTypeAccessible : public QAccessibleWidget {
 public:
  explicit FileTypeAccessible(QComboBox* combo) : QAccessibleWidget(combo, QAccessible::ComboBox) {}
  QComboBox* combo() const { return static_cast<QComboBox*>(widget()); }

  int childCount() const override { return 1; }
  QAccessibleInterface* child(int index) const override {
    return index == 0 ? QAccessible::queryAccessibleInterface(combo()->view()) : nullptr;
  }
  int indexOfChild(const QAccessibleInterface* child) const override {
    return child && child->object() == combo()->view() ? 0 : -1;
  }
  QAccessibleInterface* childAt(int, int) const override { return nullptr; }
  QString text(QAccessible::Text kind) const override {
    if (kind == QAccessible::Name || kind == QAccessible::Value) return FileTypeSpoken(combo()->currentText());
    return QAccessibleWidget::text(kind);
  }
  QStringList actionNames() const override { return {showMenuAction(), pressAction()}; }
  void doAction(const QString& action) override {
    if (action != showMenuAction() && action != pressAction()) return;
    if (combo()->view()->isVisible()) {
      combo()->hidePopup();
    } else {
      combo()->showPopup();
    }
  }
};

QAccessibleInterface* FileTypeFactory(const QString& className, QObject* object);

// The open dialog takes only a file that exists, `finalName` of the one chosen (a name typed as it
// was saved, without ".vxt", opens that board). The save dialog checks the name the file will really
// have, `finalName` of the one chosen, and asks before that file is replaced.
class BoardFileDialog : public QFileDialog {
 public:
  BoardFileDialog(QWidget* owner, const QString& folder, AcceptMode mode,
                  std::function<std::string(const std::string&)> finalName)
      : QFileDialog(owner, QString(), folder, QString::fromUtf8(kFileType)), finalName_(std::move(finalName)) {
    setOption(QFileDialog::DontUseNativeDialog);
    setOption(QFileDialog::DontConfirmOverwrite);  // asked here, of the name the file will have
    setAcceptMode(mode);
    setFileMode(mode == AcceptOpen ? QFileDialog::ExistingFile : QFileDialog::AnyFile);
    setDefaultSuffix(QString());
    setWindowModality(Qt::ApplicationModal);
    // The file type's box and its list's item tell a screen reader the file type in the desktop's
    // language (FileTypeAccessible).
    static const bool accessible = (QAccessible::installFactory(FileTypeFactory), true);
    (void)accessible;
    if (auto* fileType = findChild<QComboBox*>(QStringLiteral("fileTypeCombo"))) {
      // Qt may have made the box's interface while QFileDialog was being built: that one goes, for
      // the box's own.
      QAccessibleInterface* told = QAccessible::queryAccessibleInterface(fileType);
      if (told && !dynamic_cast<FileTypeAccessible*>(told)) QAccessible::deleteAccessibleInterface(QAccessible::uniqueId(told));
      for (int item = 0; item < fileType->count(); ++item) {
        fileType->setItemData(item, FileTypeSpoken(fileType->itemText(item)), Qt::AccessibleTextRole);
      }
    }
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

QAccessibleInterface* FileTypeFactory(const QString& className, QObject* object) {
  if (className == QLatin1String("QComboBox") && object->objectName() == QLatin1String("fileTypeCombo") &&
      dynamic_cast<BoardFileDialog*>(static_cast<QWidget*>(object)->window())) {
    return new FileTypeAccessible(static_cast<QComboBox*>(object));
  }
  return nullptr;
}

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
