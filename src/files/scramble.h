// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Vaxtorin Team
// The scramble of the settings file and of saved boards.
//
// Format: a scrambled file holds the bytes of its plain text, each XORed with kScrambleMask, in the
// same order and with the same length. There is no header, marker or checksum, and nothing tells a
// scrambled file from a plain one. This hides the files' text from casual reading; it is
// obfuscation, not security: anyone can undo it. The same XOR serves both ways, and the program
// applies it as bytes pass to and from the disk: the plain text never lies on disk.
#pragma once

#include <cstddef>
#include <cstdint>

namespace vaxtorin {

inline constexpr std::uint8_t kScrambleMask = 0xA5;

// XORs every byte of `bytes` with the mask, in place: with AVX2 where the processor has it.
void ScrambleBytes(char* bytes, std::size_t size);
// The same, the way of any processor (so that a test can hold one against the other).
void ScrambleBytesPlain(char* bytes, std::size_t size);

}  // namespace vaxtorin
