// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Vaxtorin Team
// libsodium, loaded when a password is first hashed or checked rather than with the program: the
// game starts without relocating a library that most runs never call.
#pragma once

#include <cstddef>
#include <string>

namespace vaxtorin {

// The few functions of libsodium's that the administrator's password uses, with their C signatures.
struct SodiumFunctions {
  int (*init)() = nullptr;
  int (*pwhashStr)(char* out, const char* password, unsigned long long length, unsigned long long opslimit,
                   std::size_t memlimit) = nullptr;
  int (*pwhashStrVerify)(const char* hash, const char* password, unsigned long long length) = nullptr;
};

// The library the build was made against, by its soname.
extern const char* const kSodiumLibrary;

// The library `file` loaded (dlopen) and initialised; raises StorageError (kSodiumMissing with the
// file's name) when it cannot be loaded, lacks a function or fails to initialise.
SodiumFunctions LoadSodium(const std::string& file);

// kSodiumLibrary, loaded once for the program on its first call (from any thread); raises as
// LoadSodium does, and tries again on the next call.
const SodiumFunctions& Sodium();

}  // namespace vaxtorin
