// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Vaxtorin Team
// The calls of a new copy of the game to this one while it is hidden in boss mode, taken on the
// event loop without ever waiting for a caller.
#pragma once

#include <QObject>
#include <memory>
#include <vector>

#include "options/boss_mode.h"
#include "options/hidden_copy.h"

class QSocketNotifier;

namespace vaxtorin {

class QtShowAgainCalls : public QObject, public ShowAgainCalls {
  Q_OBJECT

 public:
  // Listens, while asked to, for calls at `place` from `account` (hidden_copy.h).
  QtShowAgainCalls(HiddenCopyPlace place, uid_t account);
  ~QtShowAgainCalls() override;

  // ShowAgainCalls
  bool Listen() override;
  void StopListening() override;

 signals:
  // A new copy of the account's asked this one to show its window again.
  void CalledBack();

 private:
  // One notifier for each caller that has not spoken yet.
  void WatchWaitingCalls();
  void CallReady(int call, QSocketNotifier& watching);

  HiddenCopyListener listener_;
  std::unique_ptr<QSocketNotifier> notifier_;
  std::vector<std::unique_ptr<QSocketNotifier>> calls_;
};

}  // namespace vaxtorin
