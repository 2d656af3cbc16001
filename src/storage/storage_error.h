// The one error the storage layer raises: its message is shown to the player as it stands.
#pragma once

#include <stdexcept>
#include <string>

namespace vaxtorin {

inline constexpr const char* kCannotCreateFile = "ファイル %s を作成できません";
inline constexpr const char* kCannotOpenFile = "ファイル %s は開けません";
inline constexpr const char* kCannotWriteFile = "%s に書き込めません";

class StorageError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
  // One of the texts above with the path in place of %s.
  StorageError(const char* pattern, const std::string& path);
};

}  // namespace vaxtorin
