// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Vaxtorin Team
// The one limit of the window and end-to-end tests' waits: the ceiling against a hang.
#pragma once

#include <QDeadlineTimer>
#include <QtGlobal>
#include <chrono>
#include <climits>

namespace vaxtorin::testing {

// Every wait of these tests waits for its event: a window shown or active, a box to answer, a file
// written, the screen showing a state. None judges how slow the machine is. The one limit is the
// ceiling against a hang, the same for every test: VAXTORIN_TEST_CEILING seconds (set once, by the
// build, for every test), counted from the test program's first wait; without it a wait waits for as
// long as it takes. The milliseconds left before the ceiling.
inline int CeilingMs() {
  // "As long as it takes" stays a quarter of int's range: Qt Test's QTRY_* macros count up to three
  // times their timeout in an int.
  constexpr qint64 kNoCeilingMs = INT_MAX / 4;
  static const QDeadlineTimer ceiling = [] {
    bool ok = false;
    const int seconds = qEnvironmentVariableIntValue("VAXTORIN_TEST_CEILING", &ok);
    return ok ? QDeadlineTimer(std::chrono::seconds(seconds)) : QDeadlineTimer(QDeadlineTimer::Forever);
  }();
  const qint64 left = ceiling.remainingTime();
  return static_cast<int>(left < 0 || left > kNoCeilingMs ? kNoCeilingMs : left);
}

}  // namespace vaxtorin::testing
