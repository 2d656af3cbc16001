// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Vaxtorin Team
// A folder of its own for each storage test, byte helpers, and a way to run a step without root's rights.
#pragma once

#include <gtest/gtest.h>
#include <linux/capability.h>
#include <sys/stat.h>
#include <sys/syscall.h>
#include <grp.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "files/file_location.h"
#include "files/scramble.h"
#include "files/storage_error.h"

namespace vaxtorin::testing {

// A file's bytes, read a whole buffer at a time (the tests' own code is unoptimised: a character at
// a time would cost more than the code under test).
inline std::string ReadBytes(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  std::string bytes;
  char buffer[1 << 16];
  while (in.read(buffer, sizeof buffer) || in.gcount() > 0) bytes.append(buffer, static_cast<std::size_t>(in.gcount()));
  return bytes;
}

inline void WriteBytes(const std::string& path, const std::string& bytes) {
  std::ofstream(path, std::ios::binary | std::ios::trunc).write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
}

inline std::string Xor(std::string bytes) {
  ScrambleBytes(bytes.data(), bytes.size());
  return bytes;
}

// A scrambled file on disk from its plain text, and back.
inline void WritePlain(const std::string& path, const std::string& plain) { WriteBytes(path, Xor(plain)); }
inline std::string ReadPlain(const std::string& path) { return Xor(ReadBytes(path)); }

inline bool Exists(const std::string& path) { return std::filesystem::exists(std::filesystem::symlink_status(path)); }

// The names in a folder, sorted.
inline std::vector<std::string> FolderNames(const std::string& folder) {
  std::vector<std::string> names;
  for (const auto& entry : std::filesystem::directory_iterator(folder)) names.push_back(entry.path().filename());
  std::sort(names.begin(), names.end());
  return names;
}

inline std::string MakeTemporaryFolder() {
  std::string pattern = (std::filesystem::temp_directory_path() / "vaxtorin-test-XXXXXX").string();
  return ::mkdtemp(pattern.data()) ? pattern : std::string();
}

inline void RemoveFolder(const std::string& folder) {
  if (folder.empty() || !std::filesystem::is_directory(std::filesystem::symlink_status(folder))) return;
  std::filesystem::permissions(folder, std::filesystem::perms::all);
  for (const auto& entry : std::filesystem::recursive_directory_iterator(folder)) {
    if (entry.is_directory() && !entry.is_symlink()) std::filesystem::permissions(entry.path(), std::filesystem::perms::all);
  }
  std::filesystem::remove_all(folder);
}

// Each test gets a folder of its own in the temporary directory, and another for the player's
// write lock, so that the lock file shows in no listing of the first.
class StorageTest : public ::testing::Test {
 protected:
  void SetUp() override {
    dir_ = MakeTemporaryFolder();
    locks_ = MakeTemporaryFolder();
    ASSERT_FALSE(dir_.empty() || locks_.empty());
  }
  void TearDown() override {
    RemoveFolder(dir_);
    RemoveFolder(locks_);
  }

  std::string Path(const std::string& name) const { return dir_ + "/" + name; }
  // A file at `path`, written under the test's own lock.
  FileLocation Located(const std::string& path) const {
    FileLocation location(path);
    location.lockFolder = locks_;
    return location;
  }

  std::string dir_;
  std::string locks_;
};

// Runs `step` in a child process after `become` (which returns false when it cannot be had). Returns
// the message of the StorageError it raised, an empty string when it raised none.
inline std::string ErrorInChild(const std::function<bool()>& become, const std::function<void()>& step) {
  int channel[2];
  if (::pipe(channel) != 0) return "pipe failed";
  const pid_t child = ::fork();
  if (child == 0) {
    ::close(channel[0]);
    if (!become()) ::_exit(3);
    std::string message;
    int code = 0;
    try {
      step();
    } catch (const StorageError& error) {
      message = error.what();
      code = 1;
    } catch (...) {
      code = 2;
    }
    if (!message.empty() && ::write(channel[1], message.data(), message.size()) < 0) code = 4;
    ::_exit(code);
  }
  ::close(channel[1]);
  std::string message;
  char buffer[512];
  for (ssize_t got; (got = ::read(channel[0], buffer, sizeof buffer)) > 0;) message.append(buffer, static_cast<std::size_t>(got));
  ::close(channel[0]);
  int status = 0;
  ::waitpid(child, &status, 0);
  if (!WIFEXITED(status) || WEXITSTATUS(status) >= 2) return "child failed with status " + std::to_string(status);
  return message;
}

// Runs `step` in a child process without root's capabilities (when it had them), so that
// permission bits apply to it as they do to a player.
inline std::string ErrorWithoutRootRights(const std::function<void()>& step) {
  return ErrorInChild(
      [] {
        __user_cap_header_struct header{_LINUX_CAPABILITY_VERSION_3, 0};
        __user_cap_data_struct none[2] = {};
        return ::geteuid() != 0 || ::syscall(SYS_capset, &header, none) == 0;
      },
      step);
}

// Runs `step` in a child process as the account `uid` (its group the same number), in `groups`
// besides. Needs root.
inline std::string ErrorAsAccount(uid_t uid, const std::vector<gid_t>& groups, const std::function<void()>& step) {
  return ErrorInChild(
      [&] {
        return ::setgroups(groups.size(), groups.data()) == 0 && ::setresgid(uid, uid, uid) == 0 &&
               ::setresuid(uid, uid, uid) == 0;
      },
      step);
}

}  // namespace vaxtorin::testing
