// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Vaxtorin Team
// The end of what a command-line answer wrote to standard output: whether it all got there.
#pragma once

namespace vaxtorin {

// Flushes standard output. When what was written did not all reach it (a full disk, a closed pipe,
// /dev/full), says so in one line on standard error, headed by `program`, and returns false: the
// caller exits with a failure status instead of claiming an answer no one got.
bool FinishStandardOutput(const char* program);

}  // namespace vaxtorin
