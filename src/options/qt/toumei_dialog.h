// The transparency dialog: a slider from "薄く" to "濃く" that sets the main window's level.
#pragma once

#include <QDialog>
#include <functional>

#include "options/transparency.h"

class QScrollBar;

namespace vaxtorin {

class ToumeiDialog : public QDialog, public TransparencyDialog {
  Q_OBJECT

 public:
  // The dialog's events: shown (FormShow), and each move of the slider (ToumeidoChange).
  struct Handlers {
    std::function<void()> formShow;
    std::function<void(int)> toumeidoChange;
  };

  ToumeiDialog();
  void SetHandlers(Handlers handlers) { handlers_ = std::move(handlers); }

  // TransparencyDialog
  void ShowModal() override { exec(); }
  void SetSliderPosition(int position) override;

 protected:
  void showEvent(QShowEvent* event) override;

 private:
  QScrollBar* toumeido_ = nullptr;
  Handlers handlers_;
};

}  // namespace vaxtorin
