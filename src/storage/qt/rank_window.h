// The ranking window.
#pragma once

#include <QDialog>

namespace vaxtorin {

class RankWindow : public QDialog {
  Q_OBJECT

 public:
  RankWindow();
};

}  // namespace vaxtorin
