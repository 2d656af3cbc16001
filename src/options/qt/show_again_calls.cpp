// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Vaxtorin Team
// Calls back to a hidden copy, on the event loop.
#include "options/qt/show_again_calls.h"

#include <QSocketNotifier>

namespace vaxtorin {

QtShowAgainCalls::QtShowAgainCalls(HiddenCopyPlace place, uid_t account) : listener_(std::move(place), account) {}

QtShowAgainCalls::~QtShowAgainCalls() { StopListening(); }

bool QtShowAgainCalls::Listen() {
  if (notifier_) return true;
  if (!listener_.Listen()) return false;  // the icon still brings the window back
  notifier_ = std::make_unique<QSocketNotifier>(listener_.fd(), QSocketNotifier::Read);
  connect(notifier_.get(), &QSocketNotifier::activated, this, [this] {
    listener_.Accept();
    WatchWaitingCalls();
  });
  return true;
}

void QtShowAgainCalls::StopListening() {
  calls_.clear();
  notifier_.reset();
  listener_.Stop();
}

void QtShowAgainCalls::WatchWaitingCalls() {
  calls_.clear();  // before any of their descriptors is reused
  for (const int call : listener_.waitingCalls()) {
    auto& notifier = calls_.emplace_back(std::make_unique<QSocketNotifier>(call, QSocketNotifier::Read));
    QSocketNotifier* watching = notifier.get();
    connect(watching, &QSocketNotifier::activated, this, [this, call, watching] { CallReady(call, *watching); });
  }
}

void QtShowAgainCalls::CallReady(int call, QSocketNotifier& watching) {
  const bool called = listener_.TakeCall(call);
  // The caller's descriptor is closed: its notifier watches it no more, and goes once it has returned.
  watching.setEnabled(false);
  QMetaObject::invokeMethod(
      this, [this] { if (notifier_) WatchWaitingCalls(); }, Qt::QueuedConnection);
  if (called) emit CalledBack();
}

}  // namespace vaxtorin
