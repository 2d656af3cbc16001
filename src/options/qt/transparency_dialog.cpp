// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Vaxtorin Team
// The transparency dialog.
#include "options/qt/transparency_dialog.h"

#include <QKeyEvent>
#include <QLabel>
#include <QScrollBar>

#include "ui/qt_key_press.h"
#include "ui/centring.h"
#include "ui/window_look.h"

namespace vaxtorin {
namespace {

// The slider: its keys move it as SliderMoveFor says.
class Toumeido : public QScrollBar {
 public:
  using QScrollBar::QScrollBar;

 protected:
  void keyPressEvent(QKeyEvent* event) override {
    switch (SliderMoveFor(ToKeyPress(*event).key)) {
      case SliderMove::Lower: triggerAction(SliderSingleStepSub); break;
      case SliderMove::Raise: triggerAction(SliderSingleStepAdd); break;
      case SliderMove::ToMinimum: triggerAction(SliderToMinimum); break;
      case SliderMove::ToMaximum: triggerAction(SliderToMaximum); break;
      case SliderMove::None: QScrollBar::keyPressEvent(event); return;
    }
    event->accept();
  }
};

}  // namespace

QtTransparencyDialog::QtTransparencyDialog()
    : QDialog(nullptr, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint |
                           Qt::WindowStaysOnTopHint) {
  setObjectName(QStringLiteral("Toumei"));
  SetCaption(this, QStringLiteral("透明度変更"));
  setFont(GameFont());
  setFixedSize(233, 34);

  auto* light = new QLabel(QStringLiteral("薄く"), this);
  light->setGeometry(4, 11, 26, 12);
  toumeido_ = new Toumeido(Qt::Horizontal, this);
  toumeido_->setObjectName(QStringLiteral("Toumeido"));
  toumeido_->setAccessibleName(QStringLiteral("透明度"));
  toumeido_->setGeometry(32, 9, 169, 16);
  toumeido_->setRange(kSliderMinimum, kSliderMaximum);
  toumeido_->setSingleStep(1);
  toumeido_->setPageStep(1);
  toumeido_->setValue(200);  // as designed; replaced each time the dialog opens
  toumeido_->setFocusPolicy(Qt::StrongFocus);
  auto* dark = new QLabel(QStringLiteral("濃く"), this);
  dark->setGeometry(205, 11, 26, 12);
  toumeido_->setFocus();

  connect(toumeido_, &QScrollBar::valueChanged, this, &QtTransparencyDialog::ToumeidoChange);
}

void QtTransparencyDialog::ShowModal() {
  CentreByFrameWhenShown(this);
  exec();
}

void QtTransparencyDialog::SetSliderPosition(int position) { toumeido_->setValue(position); }

void QtTransparencyDialog::keyPressEvent(QKeyEvent* event) {
  if (event->key() == Qt::Key_Escape) {
    event->accept();
    return;
  }
  QDialog::keyPressEvent(event);
}

void QtTransparencyDialog::showEvent(QShowEvent* event) {
  QDialog::showEvent(event);
  toumeido_->setFocus();
  emit FormShow();
}

}  // namespace vaxtorin
