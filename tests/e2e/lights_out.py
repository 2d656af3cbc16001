# SPDX-License-Identifier: GPL-3.0-or-later
# SPDX-FileCopyrightText: 2026 Vaxtorin Team
"""The presses that switch a 5 x 5 board off, for the end-to-end tests that play a whole game."""

def solve(lit):
    """The presses that switch the board off: Gaussian elimination over GF(2)."""
    rows = []
    for cell in range(25):
        r, c = divmod(cell, 5)
        row = 0
        for dr, dc in ((0, 0), (-1, 0), (1, 0), (0, -1), (0, 1)):
            if 0 <= r + dr < 5 and 0 <= c + dc < 5:
                row |= 1 << ((r + dr) * 5 + c + dc)
        rows.append(row | (int(lit[cell]) << 25))
    pivots = []
    rank = 0
    for column in range(25):
        found = next((i for i in range(rank, 25) if rows[i] >> column & 1), None)
        if found is None:
            continue
        rows[rank], rows[found] = rows[found], rows[rank]
        for i in range(25):
            if i != rank and rows[i] >> column & 1:
                rows[i] ^= rows[rank]
        pivots.append((column, rank))
        rank += 1
    presses = [False] * 25
    for column, row in pivots:
        presses[column] = bool(rows[row] >> 25 & 1)
    return presses
