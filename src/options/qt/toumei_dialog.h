// The transparency dialog.
#pragma once

#include <QDialog>

namespace vaxtorin {

class ToumeiDialog : public QDialog {
  Q_OBJECT

 public:
  ToumeiDialog();
};

}  // namespace vaxtorin
