// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Vaxtorin Team
// The administrator's password.
#include "admin/admin_password.h"

#include <sodium.h>

#include <charconv>
#include <string_view>

#include "admin/sodium_library.h"
#include "files/with_scrambled_file.h"
#include "files/storage_error.h"
#include "files/file_keys.h"

namespace vaxtorin {
namespace {

// The password's salted hash; empty or missing: the default.
constexpr Key<const char*> kAdminPasswordKey{"AdminPassword", ""};

// Takes `prefix` and then a decimal number from the front of `text`.
bool TakeNumber(std::string_view& text, std::string_view prefix, unsigned long long& number) {
  if (!text.starts_with(prefix)) return false;
  text.remove_prefix(prefix.size());
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
  if (error != std::errc() || end == text.data()) return false;
  text.remove_prefix(static_cast<std::size_t>(end - text.data()));
  return true;
}

}  // namespace

std::optional<HashCost> CostOf(const std::string& hash) {
  std::string_view text = hash;
  for (std::string_view algorithm : {"$argon2id$", "$argon2i$"}) {
    if (text.starts_with(algorithm)) {
      text.remove_prefix(algorithm.size());
      HashCost cost;
      unsigned long long version = 0;
      if (TakeNumber(text, "v=", version) && TakeNumber(text, "$m=", cost.memoryKiB) &&
          TakeNumber(text, ",t=", cost.passes) && TakeNumber(text, ",p=", cost.lanes) && text.starts_with('$')) {
        return cost;
      }
      return std::nullopt;
    }
  }
  return std::nullopt;
}

bool WithinTheGamesCost(const HashCost& cost) {
  return cost.memoryKiB <= crypto_pwhash_MEMLIMIT_INTERACTIVE / 1024 && cost.passes <= crypto_pwhash_OPSLIMIT_INTERACTIVE &&
         cost.lanes <= 1;
}

std::string ReadAdminPasswordHash(const FileLocation& settingsFile) {
  std::string hash;
  WithScrambledFile(settingsFile, [&](IniFile& ini) { hash = Read(ini, kAdminPasswordKey); });
  return hash.empty() ? kDefaultAdminPasswordHash : hash;
}

bool VerifyAdminPassword(const std::string& hash, const std::string& typed) {
  const SodiumFunctions& sodium = Sodium();
  // The verifier reads a C string of at most crypto_pwhash_STRBYTES: anything else is damaged.
  if (hash.size() >= crypto_pwhash_STRBYTES || hash.find('\0') != std::string::npos) return false;
  // A hash that asks for more than the game's own cost is none of the game's: checking it could take
  // years (a planted "t=4294967295").
  if (const std::optional<HashCost> cost = CostOf(hash); !cost || !WithinTheGamesCost(*cost)) return false;
  char stored[crypto_pwhash_STRBYTES] = {};
  hash.copy(stored, hash.size());
  return sodium.pwhashStrVerify(stored, typed.data(), typed.size()) == 0;
}

std::string HashAdminPassword(const std::string& password) {
  const SodiumFunctions& sodium = Sodium();
  char hash[crypto_pwhash_STRBYTES];
  if (sodium.pwhashStr(hash, password.data(), password.size(), crypto_pwhash_OPSLIMIT_INTERACTIVE,
                       crypto_pwhash_MEMLIMIT_INTERACTIVE) != 0) {
    throw StorageError("パスワードのハッシュを作成できません");
  }
  return hash;
}

void StoreAdminPassword(const FileLocation& settingsFile, const std::string& password) {
  const std::string hash = password.empty() ? std::string() : HashAdminPassword(password);
  WithScrambledFile(settingsFile, [&](IniFile& ini) { Write(ini, kAdminPasswordKey, hash); });
}

}  // namespace vaxtorin
