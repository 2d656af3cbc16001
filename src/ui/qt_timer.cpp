// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Vaxtorin Team
// One-shot timers that call a handler.
#include "ui/qt_timer.h"

#include "ui/guarded.h"

namespace vaxtorin {

QtTimer::QtTimer() {
  // A coarse timer may fire a few percent early; the repaint waits its full interval.
  timer_.setTimerType(Qt::PreciseTimer);
}

void QtTimer::SetTickHandler(std::function<void()> handler) {
  QObject::disconnect(connection_);
  connection_ = GuardedConnect(&timer_, &QTimer::timeout, &timer_, std::move(handler));
}

}  // namespace vaxtorin
