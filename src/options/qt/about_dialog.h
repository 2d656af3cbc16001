// The version dialog.
#pragma once

#include <QDialog>

#include "options/version_dialog.h"

class QPushButton;

namespace vaxtorin {

class AboutDialog : public QDialog, public VersionDialog {
  Q_OBJECT

 public:
  AboutDialog();

  // VersionDialog
  void ShowModal() override { exec(); }

 private:
  QPushButton* button1_ = nullptr;
};

}  // namespace vaxtorin
