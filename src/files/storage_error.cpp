// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Vaxtorin Team
// The storage layer's error.
#include "files/storage_error.h"

namespace vaxtorin {
namespace {

std::string Fill(const char* pattern, const std::string& path) {
  std::string text = pattern;
  if (const auto at = text.find("%s"); at != std::string::npos) text.replace(at, 2, path);
  return text;
}

}  // namespace

StorageError::StorageError(const char* pattern, const std::string& path) : std::runtime_error(Fill(pattern, path)) {}

}  // namespace vaxtorin
