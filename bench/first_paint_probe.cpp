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

long long Now() {
  timespec now{};
  clock_gettime(CLOCK_MONOTONIC, &now);
  return static_cast<long long>(now.tv_sec) * 1000000000LL + now.tv_nsec;
}

// How long nothing may happen after the first frame for the program to count as idle, and how often
// the probe looks (its own timer's events are not counted as something happening).
constexpr long long kQuietNs = 400'000'000;
constexpr int kLookEveryMs = 100;

// Watches every widget: the window's own area may be covered by opaque children.
class FirstPaintProbe : public QObject {
 public:
  FirstPaintProbe() : QObject(qApp) {
    look_.setInterval(kLookEveryMs);
    QObject::connect(&look_, &QTimer::timeout, this, [this] { Look(); });
  }

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (watched == &look_) return QObject::eventFilter(watched, event);
    const bool result = QObject::eventFilter(watched, event);
    auto* widget = qobject_cast<QWidget*>(watched);
    if (event->type() == QEvent::Paint && firstPaintNs_ == 0 && widget &&
        widget->window()->objectName() == QLatin1String("MainForm")) {
      firstPaintNs_ = -1;
      // Taken once the paint has been delivered and flushed.
      QTimer::singleShot(0, this, [this] {
        firstPaintNs_ = Now();
        look_.start();
      });
    }
    lastEventNs_ = Now();
    return result;
  }

 private:
  void Look() {
    const long long now = Now();
    if (now - lastEventNs_ < kQuietNs) return;
    std::printf("first_paint_ns=%lld idle_ns=%lld vmhwm_kb=%ld\n", firstPaintNs_, lastEventNs_, PeakResidentKb());
    std::fflush(stdout);
    _exit(0);
  }

  QTimer look_;
  long long firstPaintNs_ = 0;
  long long lastEventNs_ = 0;
};

}  // namespace

void InstallFirstPaintProbe() { qApp->installEventFilter(new FirstPaintProbe); }
