// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Vaxtorin Team
// The transparency dialog (Toumei, transparent): a slider from "薄く" to "濃く" that sets the main
// window's level.
#pragma once

#include <QDialog>

#include "options/transparency.h"

class QScrollBar;

namespace vaxtorin {

class QtTransparencyDialog : public QDialog, public TransparencyDialog {
  Q_OBJECT

 public:
  QtTransparencyDialog();

  // TransparencyDialog: centred on the screen by its frame each time it is shown.
  void ShowModal() override;
  void SetSliderPosition(int position) override;

 signals:
  // The dialog is shown, and the slider (Toumeido) moves.
  void FormShow();
  void ToumeidoChange(int position);

 protected:
  void showEvent(QShowEvent* event) override;
  // Esc does not close this dialog: only its window's close button does.
  void keyPressEvent(QKeyEvent* event) override;

 private:
  QScrollBar* toumeido_ = nullptr;
};

}  // namespace vaxtorin
