// The version dialog.
#pragma once

#include <QDialog>

class QPushButton;

namespace vaxtorin {

class AboutDialog : public QDialog {
  Q_OBJECT

 public:
  AboutDialog();
  QPushButton* closeButton() const { return button1_; }

 private:
  QPushButton* button1_ = nullptr;
};

}  // namespace vaxtorin
