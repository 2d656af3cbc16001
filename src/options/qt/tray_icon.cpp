// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Vaxtorin Team
// The program's icon in the desktop's notification area.
#include "options/qt/tray_icon.h"

#include <QApplication>
#include <QDBusConnection>
#include <QDBusServiceWatcher>
#include <QEvent>
#include <QSystemTrayIcon>
#include <QTimer>
#include <QWidget>
#include <algorithm>

#include "ui/conversions.h"
#include "ui/window_look.h"

namespace vaxtorin {
namespace {

// The service of a notification area that speaks D-Bus.
const char* const kWatcherService = "org.kde.StatusNotifierWatcher";

// Qt's window for an icon in an XEmbed notification area.
bool IsXembedIconWindow(const QObject* object) {
  return object->isWidgetType() && object->objectName() == QLatin1String("QSystemTrayIconSys");
}

bool XembedIconWindowExists() {
  const QWidgetList windows = QApplication::topLevelWidgets();
  return std::any_of(windows.begin(), windows.end(), [](const QWidget* w) { return IsXembedIconWindow(w); });
}

}  // namespace

QtTrayIcon::QtTrayIcon() = default;

QtTrayIcon::~QtTrayIcon() {
  if (shown_) qApp->removeEventFilter(this);
}

bool QtTrayIcon::Show() {
  if (shown_) return true;
  if (!QSystemTrayIcon::isSystemTrayAvailable()) return false;
  if (!icon_) {
    icon_ = std::make_unique<QSystemTrayIcon>(ProgramIcon());
    icon_->setToolTip(ToQString(kTrayTip));
    connect(icon_.get(), &QSystemTrayIcon::activated, this, [this](QSystemTrayIcon::ActivationReason) {
      // An XEmbed icon reports presses here, and its clicks through the filter below.
      if (shown_ && !XembedIconWindowExists()) emit TrayMouseClick();
    });
    areaWatcher_ = std::make_unique<QDBusServiceWatcher>(QString::fromLatin1(kWatcherService), QDBusConnection::sessionBus(),
                                                         QDBusServiceWatcher::WatchForUnregistration);
    connect(areaWatcher_.get(), &QDBusServiceWatcher::serviceUnregistered, this, [this] {
      if (shown_ && !XembedIconWindowExists()) emit TrayAreaGone();
    });
  }
  qApp->installEventFilter(this);
  icon_->show();
  shown_ = true;
  return true;
}

void QtTrayIcon::Hide() {
  if (!shown_) return;
  shown_ = false;
  qApp->removeEventFilter(this);
  icon_->hide();
}

bool QtTrayIcon::eventFilter(QObject* watched, QEvent* event) {
  if (IsXembedIconWindow(watched)) {
    if (event->type() == QEvent::MouseButtonRelease) {
      if (shown_) emit TrayButtonReleased();
    } else if (event->type() == QEvent::Hide) {
      // Qt hides its window when the notification area goes away (and shows it again in a new one).
      QTimer::singleShot(0, this, [this] {
        if (shown_ && !QSystemTrayIcon::isSystemTrayAvailable()) emit TrayAreaGone();
      });
    }
  }
  return QObject::eventFilter(watched, event);
}

}  // namespace vaxtorin
