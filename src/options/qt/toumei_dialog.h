// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Vaxtorin Team
// The transparency dialog: a slider from "薄く" to "濃く" that sets the main window's level.
#pragma once

#include <QDialog>

#include "options/transparency.h"

class QScrollBar;

namespace vaxtorin {

class ToumeiDialog : public QDialog, public TransparencyDialog {
  Q_OBJECT

 public:
  ToumeiDialog();
  // The handlers of the dialog's events from now on: shown (FormShow), and each move of the slider
  // (ToumeidoChange).
  void SetHandlers(Transparency& handlers) { handlers_ = &handlers; }

  // TransparencyDialog: centred on the screen by its frame each time it is shown.
  void ShowModal() override;
  void SetSliderPosition(int position) override;

 protected:
  void showEvent(QShowEvent* event) override;
  // Esc does not close this dialog: only its window's close button does.
  void keyPressEvent(QKeyEvent* event) override;

 private:
  QScrollBar* toumeido_ = nullptr;
  Transparency* handlers_ = nullptr;
};

}  // namespace vaxtorin
