// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Vaxtorin Team
// The one error the storage layer raises: its message is shown to the player as it stands.
#pragma once

#include <stdexcept>
#include <string>

namespace vaxtorin {

inline constexpr const char* kCannotCreateFile = "ファイル %s を作成できません";
inline constexpr const char* kCannotOpenFile = "ファイル %s は開けません";
inline constexpr const char* kCannotWriteFile = "%s に書き込めません";
// The player's other copy of the game held the write lock past the wait.
inline constexpr const char* kAnotherCopyIsWriting = "別の Vaxtorin が使用中のため、%s に書き込めません";
// What stood at the path when the write began is no longer there: nothing was written.
inline constexpr const char* kChangedWhileWriting = "%s が書き込みの途中でほかのプログラムに置き換えられたため、書き込みませんでした";
// A data folder that is not the player's own.
inline constexpr const char* kNotYourFolder =
    "フォルダー %s はあなた専用ではない（ほかのユーザーのものか、ほかのユーザーも書き込める）ため、書き込みません";
// A folder of the player's own in which the folder of the game's files cannot be made (made
// read-only, or on a read-only mount).
inline constexpr const char* kCannotMakeFolderIn = "フォルダー %s の中にフォルダーを作成できないため、書き込みません";
// Another account's file, which a new version of the player's would take from that account.
inline constexpr const char* kOtherAccountsFile = "%s はほかのユーザーのファイルのため、書き込みません";

class StorageError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
  // One of the texts above with the path in place of %s.
  StorageError(const char* pattern, const std::string& path);
};

}  // namespace vaxtorin
