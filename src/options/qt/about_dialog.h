// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Vaxtorin Team
// The version dialog: the program's name, its version and a link.
#pragma once

#include <QDialog>
#include <QPoint>
#include <optional>
#include <string>

#include "options/version_dialog.h"

class QLabel;

namespace vaxtorin {
class LinkLabel;
}
class QPushButton;

namespace vaxtorin {

class AboutDialog : public QDialog, public VersionDialog, public AboutView {
  Q_OBJECT

 public:
  AboutDialog();
  // The handlers that the button and the link run from now on.
  void SetHandlers(AboutHandlers& handlers) { handlers_ = &handlers; }

  // VersionDialog: centred the first time, where it was left afterwards.
  void ShowModal() override;
  // AboutView
  void Close() override { accept(); }
  void ShowLinkVisited() override;

 protected:
  void showEvent(QShowEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;

 private:
  AboutHandlers* handlers_ = nullptr;
  LinkLabel* link_ = nullptr;
  std::optional<QPoint> lastPosition_;
  bool labelsFitted_ = false;
};

// The desktop's default handler, through Qt's desktop services (xdg-open on Linux).
class DesktopLinkOpener : public LinkOpener {
 public:
  void Open(const std::string& address) override;
};

}  // namespace vaxtorin
