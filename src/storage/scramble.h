// The scramble transform of the settings file and of saved boards.
//
// Format: a scrambled file holds the bytes of its plain text, each XORed with kScrambleMask, in the
// same order and with the same length. There is no header, marker or checksum, and nothing tells a
// scrambled file from a plain one. This hides the files' text from casual reading; it is
// obfuscation, not security: anyone can undo it.
#pragma once

#include <cstdint>
#include <string>

namespace vaxtorin {

inline constexpr std::uint8_t kScrambleMask = 0xA5;

// The folder that holds the transform's temporary copy: "vaxtorin-<uid>" in the system's temporary
// directory ($TMPDIR when set, else /tmp), the user's own, mode 0700, created when missing. Raises
// StorageError when it is not a private folder of the user's own.
std::string ScrambleTempDir();

// Scrambles the file at `fileName` in place, or unscrambles it: one transform serves both ways.
// A missing path, a folder or anything else that is not a regular file is left alone. The content
// passes through the temporary copy "ango.tmp"; when a step fails, the original bytes go back to
// their path and StorageError is raised. The file keeps its permission bits.
void Ango(const std::string& fileName);

}  // namespace vaxtorin
