// The version dialog.
#include "options/qt/about_dialog.h"

#include <QPushButton>

#include "ui/window_look.h"

namespace vaxtorin {

AboutDialog::AboutDialog() : QDialog(nullptr, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint) {
  setObjectName(QStringLiteral("About"));
  SetCaption(this, QStringLiteral("バージョン情報"));
  setFont(GameFont());
  setFixedSize(232, 135);
  setModal(true);
  button1_ = new QPushButton(QStringLiteral("閉じる"), this);
  button1_->setObjectName(QStringLiteral("Button1"));
  button1_->setGeometry(80, 104, 75, 25);
  button1_->setDefault(true);
  connect(button1_, &QPushButton::clicked, this, &QDialog::accept);
}

}  // namespace vaxtorin
