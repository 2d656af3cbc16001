// The transparency dialog.
#include "options/qt/toumei_dialog.h"

#include "app/qt/qt_support.h"

namespace vaxtorin {

ToumeiDialog::ToumeiDialog()
    : QDialog(nullptr, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint |
                           Qt::WindowStaysOnTopHint) {
  SetCaption(this, QStringLiteral("透明度変更"));
  setFont(GameFont());
  setFixedSize(233, 34);
}

}  // namespace vaxtorin
