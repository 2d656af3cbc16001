// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Vaxtorin Team
// Start-up probe for benchmarks: reports a window's first painted frame and the moment it is up and
// idle, then ends the process.
#pragma once

class QWidget;

// Prints "first_paint_ns=<CLOCK_MONOTONIC> idle_ns=<CLOCK_MONOTONIC> vmhwm_kb=<peak resident>" and
// exits once the window named "MainForm" has painted and then nothing has happened for a while: no
// event delivered to any object but the probe's own (first_paint_ns is the end of the first paint,
// idle_ns the delivery of the last event before the quiet, the peak resident memory is taken at the
// end).
void InstallFirstPaintProbe();
