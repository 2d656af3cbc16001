# SPDX-License-Identifier: GPL-3.0-or-later
# SPDX-FileCopyrightText: 2026 Vaxtorin Team
"""The end-to-end tests' one limit on their waits. Every wait waits for its event (a window mapped, a
file written, an utterance, a node on the accessibility bus); none judges how slow the machine is.
The only limit is the ceiling against a hang, the same for every test: VAXTORIN_TEST_CEILING seconds
(set once, by the build, for every test), counted from the test's start. Without it a wait waits for
as long as it takes."""
import os
import time

_END = time.monotonic() + float(os.environ["VAXTORIN_TEST_CEILING"]) if "VAXTORIN_TEST_CEILING" in os.environ \
    else float("inf")


def left():
    """The seconds left before the ceiling."""
    return max(0.0, _END - time.monotonic())


def reached():
    return time.monotonic() >= _END
