// The transparency dialog.
#include "options/qt/toumei_dialog.h"

#include <QLabel>
#include <QScrollBar>

#include "ui/control_table.h"
#include "ui/guarded.h"
#include "ui/window_look.h"

namespace vaxtorin {

// Builds a fixed-size window whose horizontal slider passes each change of position to the
// handlers given through SetHandlers. Moves by the user and by SetSliderPosition take the same
// path, through valueChanged. Each showing puts the focus back on the slider before the handlers
// are told of it.
ToumeiDialog::ToumeiDialog()
    : QDialog(nullptr, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint |
                           Qt::WindowStaysOnTopHint) {
  setObjectName(QStringLiteral("Toumei"));
  SetCaption(this, QStringLiteral("透明度変更"));
  setFont(GameFont());
  setFixedSize(233, 34);

  auto* light = new QLabel(QStringLiteral("薄く"), this);
  light->setGeometry(4, 11, 26, 12);
  toumeido_ = new QScrollBar(Qt::Horizontal, this);
  toumeido_->setObjectName(QStringLiteral("Toumeido"));
  toumeido_->setGeometry(32, 9, 169, 16);
  toumeido_->setRange(kSliderMinimum, kSliderMaximum);
  toumeido_->setSingleStep(1);
  toumeido_->setPageStep(1);
  toumeido_->setValue(200);  // as designed; replaced each time the dialog opens
  toumeido_->setInvertedControls(false);  // the right arrow moves right, to more opaque
  toumeido_->setFocusPolicy(Qt::StrongFocus);
  auto* dark = new QLabel(QStringLiteral("濃く"), this);
  dark->setGeometry(205, 11, 26, 12);
  toumeido_->setFocus();

  // Connected after the range and first value are set, so building the dialog calls no handler;
  // while handlers_ is null, a move is dropped.
  GuardedConnect(toumeido_, &QScrollBar::valueChanged, this, [this](int position) {
    if (handlers_) handlers_->ToumeidoChange(position);
  });
}

// Only a changed position is signalled: 3 becomes 5, which reaches the handler unless the slider
// already stood at 5.
void ToumeiDialog::SetSliderPosition(int position) { toumeido_->setValue(position); }

void ToumeiDialog::showEvent(QShowEvent* event) {
  QDialog::showEvent(event);
  toumeido_->setFocus();
  Guarded(Runs(handlers_, &Transparency::FormShow));
}

}  // namespace vaxtorin
