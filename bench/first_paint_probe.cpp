// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Vaxtorin Team
// Start-up probe for benchmarks.
#include "first_paint_probe.h"
#include "peak_resident.h"

#include <QApplication>
#include <QEvent>
#include <QTimer>
#include <QWidget>
#include <cstdio>
#include <ctime>
#include <unistd.h>

namespace {

// Watches every widget: the window's own area may be covered by opaque children.
class FirstPaintProbe : public QObject {
 public:
  FirstPaintProbe() : QObject(qApp) {}

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    auto* widget = qobject_cast<QWidget*>(watched);
    if (event->type() == QEvent::Paint && !reported_ && widget &&
        widget->window()->objectName() == QLatin1String("MainForm")) {
      reported_ = true;
      // Report once the paint has been delivered and flushed.
      QTimer::singleShot(0, [] {
        timespec now{};
        clock_gettime(CLOCK_MONOTONIC, &now);
        std::printf("first_paint_ns=%lld vmhwm_kb=%ld\n",
                    static_cast<long long>(now.tv_sec) * 1000000000LL + now.tv_nsec, PeakResidentKb());
        std::fflush(stdout);
        _exit(0);
      });
    }
    return QObject::eventFilter(watched, event);
  }

 private:
  bool reported_ = false;
};

}  // namespace

void InstallFirstPaintProbe() { qApp->installEventFilter(new FirstPaintProbe); }
