// The program's icon in the desktop's notification area, on Qt's system-tray icon.
#pragma once

#include <QObject>
#include <QPointer>
#include <functional>
#include <memory>

#include "options/boss_mode.h"
#include "ui/qt_timer.h"

class QSystemTrayIcon;

namespace vaxtorin {

// Qt's icon is made when it is first shown: making it asks the desktop's session bus whether a
// notification host is there, which start-up need not wait for.
//
// On an X11 notification area (XEmbed) the icon is a window of the program's own, whose button
// releases go through TrayClicks: single and double clicks of every button are told apart there.
// Where the area speaks D-Bus (StatusNotifierItem) there are no double clicks, and every
// activation is a single click.
class QtTrayIcon : public QObject, public TrayIcon {
  Q_OBJECT

 public:
  struct Handlers {
    std::function<void()> singleClick;  // TrayMouseClick
    std::function<void()> areaGone;     // the notification area went away
  };

  QtTrayIcon(TickingTimer& clickTimer, int doubleClickMs);
  ~QtTrayIcon() override;
  void SetHandlers(Handlers handlers) { handlers_ = std::move(handlers); }

  // TrayIcon
  bool Show() override;
  void Hide() override;

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void Click();

  TickingTimer& clickTimer_;
  TrayClicks clicks_;
  Handlers handlers_;
  std::unique_ptr<QSystemTrayIcon> icon_;
  bool shown_ = false;
};

}  // namespace vaxtorin
