// The ranking window.
#include "storage/qt/rank_window.h"

#include "app/qt/qt_support.h"

namespace vaxtorin {

RankWindow::RankWindow()
    : QDialog(nullptr, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint) {
  SetCaption(this, QStringLiteral("ランキング"));
  setFont(GameFont());
  setFixedSize(169, 337);
}

}  // namespace vaxtorin
