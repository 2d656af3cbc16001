// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Vaxtorin Team
// libsodium, loaded when first needed.
#include "admin/sodium_library.h"

#include <dlfcn.h>

#include <mutex>
#include <optional>

#include "files/storage_error.h"

#ifndef VAXTORIN_SODIUM_LIBRARY
#error "VAXTORIN_SODIUM_LIBRARY names libsodium's soname"
#endif

namespace vaxtorin {
namespace {

// What the player is told: the administrator's password cannot be checked or set without it.
constexpr const char* kSodiumMissing = "パスワードの確認に必要なライブラリ %s を読み込めません（libsodium をインストールしてください）";

template <typename Function>
void Take(void* library, const char* name, Function& function, const std::string& file) {
  function = reinterpret_cast<Function>(dlsym(library, name));
  if (function == nullptr) throw StorageError(kSodiumMissing, file);
}

}  // namespace

const char* const kSodiumLibrary = VAXTORIN_SODIUM_LIBRARY;

SodiumFunctions LoadSodium(const std::string& file) {
  // Kept loaded for the rest of the program's run.
  void* library = dlopen(file.c_str(), RTLD_NOW | RTLD_LOCAL);
  if (library == nullptr) throw StorageError(kSodiumMissing, file);
  SodiumFunctions functions;
  Take(library, "sodium_init", functions.init, file);
  Take(library, "crypto_pwhash_str", functions.pwhashStr, file);
  Take(library, "crypto_pwhash_str_verify", functions.pwhashStrVerify, file);
  if (functions.init() < 0) throw StorageError(kSodiumMissing, file);
  return functions;
}

const SodiumFunctions& Sodium() {
  static std::mutex loading;
  static std::optional<SodiumFunctions> loaded;
  const std::lock_guard<std::mutex> lock(loading);
  if (!loaded) loaded = LoadSodium(kSodiumLibrary);
  return *loaded;
}

}  // namespace vaxtorin
