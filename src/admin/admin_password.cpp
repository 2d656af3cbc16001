// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Vaxtorin Team
// The administrator's password.
#include "admin/admin_password.h"

#include <sodium.h>

#include "files/with_scrambled_file.h"
#include "files/storage_error.h"

namespace vaxtorin {

std::string ReadAdminPasswordHash(const FileLocation& settingsFile) {
  std::string hash;
  WithScrambledFile(settingsFile, [&](IniFile& ini) { hash = Read(ini, keys::kAdminPassword); });
  return hash.empty() ? kDefaultAdminPasswordHash : hash;
}

bool VerifyAdminPassword(const std::string& hash, const std::string& typed) {
  if (sodium_init() < 0) return false;
  // The verifier reads a C string of at most crypto_pwhash_STRBYTES: anything else is damaged.
  if (hash.size() >= crypto_pwhash_STRBYTES || hash.find('\0') != std::string::npos) return false;
  char stored[crypto_pwhash_STRBYTES] = {};
  hash.copy(stored, hash.size());
  return crypto_pwhash_str_verify(stored, typed.data(), typed.size()) == 0;
}

std::string HashAdminPassword(const std::string& password) {
  char hash[crypto_pwhash_STRBYTES];
  if (sodium_init() < 0 || crypto_pwhash_str(hash, password.data(), password.size(), crypto_pwhash_OPSLIMIT_INTERACTIVE,
                                             crypto_pwhash_MEMLIMIT_INTERACTIVE) != 0) {
    throw StorageError("パスワードのハッシュを作成できません");
  }
  return hash;
}

void StoreAdminPassword(const FileLocation& settingsFile, const std::string& password) {
  const std::string hash = password.empty() ? std::string() : HashAdminPassword(password);
  WithScrambledFile(settingsFile, [&](IniFile& ini) { Write(ini, keys::kAdminPassword, hash); });
}

}  // namespace vaxtorin
