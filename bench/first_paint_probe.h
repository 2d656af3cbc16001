// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Vaxtorin Team
// Start-up probe for benchmarks: reports the first painted frame of a window, then ends the process.
#pragma once

class QWidget;

// Prints "first_paint_ns=<CLOCK_MONOTONIC> vmhwm_kb=<peak resident>" once the window named
// "MainForm" has painted, and exits.
void InstallFirstPaintProbe();
