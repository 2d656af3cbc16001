// The version dialog: the program's name, its version and a link.
#pragma once

#include <QDialog>
#include <QPoint>
#include <optional>
#include <string>

#include "options/version_dialog.h"

class QLabel;
class QPushButton;

namespace vaxtorin {

class AboutDialog : public QDialog, public VersionDialog, public VersionLinkView {
  Q_OBJECT

 public:
  AboutDialog(std::string linkAddress, LinkOpener& opener);

  // VersionDialog: centred the first time, where it was left afterwards.
  void ShowModal() override;
  // VersionLinkView
  void ShowLinkVisited() override;

 protected:
  void keyPressEvent(QKeyEvent* event) override;
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  std::string linkAddress_;
  LinkOpener& opener_;
  QLabel* link_ = nullptr;
  std::optional<QPoint> lastPosition_;
};

// The desktop's default handler, through Qt's desktop services (xdg-open on Linux).
class DesktopLinkOpener : public LinkOpener {
 public:
  void Open(const std::string& address) override;
};

}  // namespace vaxtorin
