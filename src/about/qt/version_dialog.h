// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Vaxtorin Team
// The version dialog (About): the program's name, its version and a link, in colours of their own on
// the light face they were chosen for.
#pragma once

#include <QDialog>
#include <QPoint>
#include <optional>
#include <vector>

#include "about/version_dialog.h"

namespace vaxtorin {

class LinkLabel;

class QtVersionDialog : public QDialog, public VersionDialog {
  Q_OBJECT

 public:
  QtVersionDialog();
  // The names of the controls that raise ControlUsed: the button and the link.
  static std::vector<const char*> ControlNames();

  // VersionDialog: centred the first time, where it was left afterwards.
  void ShowModal() override;
  void Close() override { accept(); }
  void ShowLinkVisited() override;

 signals:
  // "閉じる" (Button1), or the link (URLLabel1: by a click, Enter or Space, or a screen reader's press).
  void ControlUsed(const char* control);

 protected:
  void showEvent(QShowEvent* event) override;
  // Esc does not close this dialog: only its button does.
  void keyPressEvent(QKeyEvent* event) override;

 private:
  LinkLabel* link_ = nullptr;
  std::optional<QPoint> lastPosition_;
  bool labelsFitted_ = false;
};

}  // namespace vaxtorin
