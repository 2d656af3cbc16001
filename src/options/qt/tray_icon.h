// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Vaxtorin Team
// The program's icon in the desktop's notification area, on Qt's system-tray icon.
#pragma once

#include <QObject>
#include <memory>

#include "options/boss_mode.h"

class QSystemTrayIcon;

namespace vaxtorin {

// Qt's icon is made when it is first shown: making it asks the desktop's session bus whether a
// notification host is there, which start-up need not wait for.
//
// On an X11 notification area (XEmbed) the icon is a window of the program's own, whose button
// releases boss mode tells apart as single and double clicks of every button. Where the area speaks
// D-Bus (StatusNotifierItem) there are no double clicks, and every activation is a single click.
class QtTrayIcon : public QObject, public TrayIcon {
  Q_OBJECT

 public:
  QtTrayIcon();
  ~QtTrayIcon() override;
  // The handlers of the icon's events from now on.
  void SetHandlers(BossMode& handlers) { handlers_ = &handlers; }

  // TrayIcon
  bool Show() override;
  void Hide() override;

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  BossMode* handlers_ = nullptr;
  std::unique_ptr<QSystemTrayIcon> icon_;
  bool shown_ = false;
};

}  // namespace vaxtorin
