// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Vaxtorin Team
// One-shot timers that call a handler: Qt's own for the program, a test's that ticks on demand.
#pragma once

#include <QTimer>
#include <functional>

#include "base/one_shot_timer.h"

namespace vaxtorin {

class TickingTimer : public OneShotTimer {
 public:
  // The handler runs at each tick, through the application's error handler.
  virtual void SetTickHandler(std::function<void()> handler) = 0;
};

// On a QTimer, precise to the millisecond.
class QtTimer final : public TickingTimer {
 public:
  QtTimer();
  void Stop() override { timer_.stop(); }
  void SetInterval(int milliseconds) override { timer_.setInterval(milliseconds); }
  void Start() override { timer_.start(); }
  void SetTickHandler(std::function<void()> handler) override;

 private:
  QTimer timer_;
  QMetaObject::Connection connection_;
};

}  // namespace vaxtorin
