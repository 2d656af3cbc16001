// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Vaxtorin Team
// Calls back to a hidden copy, on the event loop.
#include "options/qt/show_again_calls.h"

#include <QSocketNotifier>

namespace vaxtorin {

QtShowAgainCalls::QtShowAgainCalls(std::string name, uid_t account) : listener_(std::move(name), account) {}

QtShowAgainCalls::~QtShowAgainCalls() = default;

void QtShowAgainCalls::Listen() {
  if (notifier_ || !listener_.Listen()) return;  // a name that is taken: the icon still brings the window back
  notifier_ = std::make_unique<QSocketNotifier>(listener_.fd(), QSocketNotifier::Read);
  connect(notifier_.get(), &QSocketNotifier::activated, this, [this] {
    if (listener_.TakeCall()) emit CalledBack();
  });
}

void QtShowAgainCalls::StopListening() {
  notifier_.reset();
  listener_.Stop();
}

}  // namespace vaxtorin
