// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Vaxtorin Team
// The administrator's password: kept in the settings file only as a salted, slow hash (Argon2id in
// libsodium's string form), never in the clear.
#pragma once

#include <optional>
#include <string>

#include "files/file_location.h"

namespace vaxtorin {

// The hash that stands for the default password when none is stored.
inline constexpr const char* kDefaultAdminPasswordHash =
    "$argon2id$v=19$m=65536,t=2,p=1$8oMCd7DlSaFy3L2ntaaOog$BhXmtangYsKESHpwXZSVDS/QD9RWrEWOnyNceL7eyu4";

// The stored hash, or the default's.
std::string ReadAdminPasswordHash(const FileLocation& settingsFile);

// What checking a password against a hash costs, as its string form says: memory in KiB, passes over
// it, and lanes; nothing when it is no Argon2 hash in libsodium's form.
struct HashCost {
  unsigned long long memoryKiB = 0;
  unsigned long long passes = 0;
  unsigned long long lanes = 0;
};
std::optional<HashCost> CostOf(const std::string& hash);
// Whether a cost is at most what the game's own hashes cost (HashAdminPassword).
bool WithinTheGamesCost(const HashCost& cost);

// Whether `typed` is the password that `hash` stands for, through libsodium's own verification. A
// damaged hash, and one that costs more than the game's own, match no password. Slow by design (a
// fraction of a second and 64 MiB at most): callers on a window's thread run it elsewhere. Safe to
// call from any thread. Raises StorageError when libsodium cannot be loaded.
bool VerifyAdminPassword(const std::string& hash, const std::string& typed);

// A new hash of `password`, salted at random. Raises StorageError when it cannot be made.
std::string HashAdminPassword(const std::string& password);

// Stores the hash of a new password; an empty `password` puts the default back.
void StoreAdminPassword(const FileLocation& settingsFile, const std::string& password);

}  // namespace vaxtorin
