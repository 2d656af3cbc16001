// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Vaxtorin Team
// The program's icon in the desktop's notification area, on Qt's system-tray icon.
#pragma once

#include <QObject>
#include <memory>

#include "options/boss_mode.h"

class QDBusServiceWatcher;
class QSystemTrayIcon;

namespace vaxtorin {

// Qt's icon is made when it is first shown: making it asks the desktop's session bus whether a
// notification host is there, which start-up need not wait for.
//
// On an X11 notification area (XEmbed) the icon is a window of the program's own, whose button
// releases boss mode tells apart as single and double clicks of every button. Where the area speaks
// D-Bus (StatusNotifierItem) there are no double clicks, and every activation is a single click.
// Either area may go away while the icon stands in it: its window hidden (X11), its watcher gone
// from the bus (D-Bus).
class QtTrayIcon : public QObject, public TrayIcon {
  Q_OBJECT

 public:
  QtTrayIcon();
  ~QtTrayIcon() override;

  // TrayIcon
  bool Show() override;
  void Hide() override;

 signals:
  // A single click that the notification area reports as one (D-Bus); a button released on the
  // icon's own window (X11), of which boss mode tells single clicks from double ones; the area gone.
  void TrayMouseClick();
  void TrayButtonReleased();
  void TrayAreaGone();

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  std::unique_ptr<QSystemTrayIcon> icon_;
  std::unique_ptr<QDBusServiceWatcher> areaWatcher_;
  bool shown_ = false;
};

}  // namespace vaxtorin
