// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Vaxtorin Team
// Calling a copy hidden in boss mode back.
#include "options/hidden_copy.h"

#include <fcntl.h>
#include <poll.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstddef>
#include <string>
#include <utility>

#include "files/file_system.h"
#include "files/folder_rule.h"

namespace vaxtorin {
namespace {

constexpr char kCall = 'S';    // "show your window again"
constexpr char kAnswer = 'K';  // "it is shown"
constexpr std::size_t kLongestKey = 64;

// The socket file `name` in the open folder `folder`, reached through the folder's descriptor, so
// that the folder the rule passed is the one used whatever its path is now (and however long). Where
// /proc cannot be had, through `path` when it fits an address.
bool AddressOf(int folder, const std::string& path, const std::string& name, sockaddr_un& address, socklen_t& size) {
  address = {};
  address.sun_family = AF_UNIX;
  std::string at = "/proc/self/fd/" + std::to_string(folder) + "/" + name;
  if (::access("/proc/self/fd", X_OK) != 0) at = (path.ends_with('/') ? path : path + "/") + name;
  if (at.size() >= sizeof address.sun_path) return false;
  at.copy(address.sun_path, at.size());
  size = static_cast<socklen_t>(offsetof(sockaddr_un, sun_path) + at.size() + 1);
  return true;
}

// Whether the process at the other end of a connected socket runs as `account`.
bool PeerIs(int fd, uid_t account) {
  ucred peer{};
  socklen_t size = sizeof peer;
  return ::getsockopt(fd, SOL_SOCKET, SO_PEERCRED, &peer, &size) == 0 && peer.uid == account;
}

// Waits for one byte, at most `waitMs`.
bool ReadByte(int fd, char& byte, int waitMs) {
  pollfd ready{fd, POLLIN, 0};
  int got = 0;
  do {
    got = ::poll(&ready, 1, waitMs);
  } while (got < 0 && errno == EINTR);
  return got == 1 && ::recv(fd, &byte, 1, MSG_DONTWAIT) == 1;
}

// A folder of the place, opened when only the account can write it.
FileHandle OpenPlaceFolder(const std::string& dir, bool make) {
  FileSystem& fs = SystemFileSystem();
  FolderState state;
  FileHandle folder = OpenFolderOfTheGamesFiles(fs, dir, state);
  if (!folder && make && state == FolderState::Unreachable) {
    MakeFoldersOfTheGamesFiles(fs, dir);  // what stands in the way is no error here: the next folder is tried
    folder = OpenFolderOfTheGamesFiles(fs, dir, state);
  }
  return folder;
}

// Connects to the socket at `address` without waiting: a listener that does not take callers (its
// queue full) is no listener.
int ConnectNow(const sockaddr_un& address, socklen_t size) {
  const int fd = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC | SOCK_NONBLOCK, 0);
  if (fd < 0) return -1;
  if (::connect(fd, reinterpret_cast<const sockaddr*>(&address), size) != 0) {
    ::close(fd);
    return -1;
  }
  return fd;
}

}  // namespace

std::string DisplayKey(const std::string& display) {
  const std::size_t colon = display.rfind(':');
  if (colon == std::string::npos) return {};
  std::string host = display.substr(0, colon);
  if (const std::size_t slash = host.find('/'); slash != std::string::npos) host = host.substr(slash + 1);  // "unix/", "tcp/host"
  if (host == "unix") host.clear();
  const std::string number = display.substr(colon + 1, display.find('.', colon) - colon - 1);
  if (number.empty() || number.find_first_not_of("0123456789") != std::string::npos) return {};
  std::string key = host.empty() ? number : host + ":" + number;
  std::replace(key.begin(), key.end(), '/', '_');
  return key.substr(0, kLongestKey);
}

HiddenCopyPlace HiddenCopyPlaceFor(const std::string& lockFolder, const std::string& runtimeFolder,
                                   const std::string& display) {
  HiddenCopyPlace place;
  const std::string key = DisplayKey(display);
  if (key.empty()) return place;
  if (!lockFolder.empty()) place.folders.push_back(lockFolder);
  if (runtimeFolder.starts_with('/')) place.folders.push_back(runtimeFolder);
  place.name = "vaxtorin-hidden-" + key;
  return place;
}

HiddenCopyListener::HiddenCopyListener(HiddenCopyPlace place, uid_t account)
    : place_(std::move(place)), account_(account) {}

HiddenCopyListener::~HiddenCopyListener() { Stop(); }

bool HiddenCopyListener::Listen() {
  if (fd_ >= 0) return true;
  for (std::size_t at = 0; at < place_.folders.size(); ++at) {
    FileHandle folder = OpenPlaceFolder(place_.folders[at], at == 0);
    sockaddr_un address;
    socklen_t size = 0;
    if (!folder || !AddressOf(folder.get(), place_.folders[at], place_.name, address, size)) continue;
    const int fd = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC | SOCK_NONBLOCK, 0);
    if (fd < 0) return false;
    int bound = ::bind(fd, reinterpret_cast<const sockaddr*>(&address), size);
    if (bound != 0 && errno == EADDRINUSE) {
      // Another copy of the account's listens there, or one that ended without removing its socket
      // left it: only a socket of the account's that no one listens on goes.
      const int live = ConnectNow(address, size);
      struct stat info {};
      if (live >= 0 || errno == EAGAIN) {
        if (live >= 0) ::close(live);
        ::close(fd);
        return false;
      }
      if (::fstatat(folder.get(), place_.name.c_str(), &info, AT_SYMLINK_NOFOLLOW) == 0 && S_ISSOCK(info.st_mode) &&
          info.st_uid == account_ && ::unlinkat(folder.get(), place_.name.c_str(), 0) == 0) {
        bound = ::bind(fd, reinterpret_cast<const sockaddr*>(&address), size);
      }
    }
    struct stat made {};
    if (bound != 0 || ::fstatat(folder.get(), place_.name.c_str(), &made, AT_SYMLINK_NOFOLLOW) != 0 ||
        ::listen(fd, static_cast<int>(kHiddenCopyWaitingCalls)) != 0) {
      ::close(fd);
      continue;
    }
    ::fchmodat(folder.get(), place_.name.c_str(), 0600, 0);
    fd_ = fd;
    device_ = made.st_dev;
    inode_ = made.st_ino;
    folder_ = ::fcntl(folder.get(), F_DUPFD_CLOEXEC, 0);
    return true;
  }
  return false;
}

void HiddenCopyListener::Stop() {
  while (!waiting_.empty()) Drop(waiting_.size() - 1);
  if (fd_ >= 0) ::close(fd_);
  fd_ = -1;
  if (folder_ >= 0) {
    struct stat info {};
    if (::fstatat(folder_, place_.name.c_str(), &info, AT_SYMLINK_NOFOLLOW) == 0 && info.st_dev == device_ &&
        info.st_ino == inode_) {
      ::unlinkat(folder_, place_.name.c_str(), 0);
    }
    ::close(folder_);
  }
  folder_ = -1;
}

void HiddenCopyListener::Accept() {
  if (fd_ < 0) return;
  for (;;) {
    const int call = ::accept4(fd_, nullptr, nullptr, SOCK_CLOEXEC | SOCK_NONBLOCK);
    if (call < 0) {
      if (errno == EINTR || errno == ECONNABORTED) continue;
      return;
    }
    if (!PeerIs(call, account_)) {
      ::close(call);
      continue;
    }
    waiting_.push_back(call);
    if (waiting_.size() > kHiddenCopyWaitingCalls) Drop(0);
  }
}

bool HiddenCopyListener::TakeCall(int call) {
  const auto found = std::find(waiting_.begin(), waiting_.end(), call);
  if (found == waiting_.end()) return false;
  char byte = 0;
  const ssize_t got = ::recv(call, &byte, 1, MSG_DONTWAIT);
  if (got < 0 && (errno == EAGAIN || errno == EINTR)) return false;  // not yet
  const bool called = got == 1 && byte == kCall;
  if (called && ::send(call, &kAnswer, 1, MSG_NOSIGNAL | MSG_DONTWAIT) != 1) {
    // the caller went away: the window comes back all the same
  }
  Drop(static_cast<std::size_t>(found - waiting_.begin()));
  return called;
}

void HiddenCopyListener::Drop(std::size_t at) {
  ::close(waiting_[at]);
  waiting_.erase(waiting_.begin() + static_cast<std::ptrdiff_t>(at));
}

bool CallHiddenCopyBack(const HiddenCopyPlace& place, uid_t account, int waitMs) {
  for (const std::string& dir : place.folders) {
    const FileHandle folder = OpenPlaceFolder(dir, false);
    sockaddr_un address;
    socklen_t size = 0;
    if (!folder || !AddressOf(folder.get(), dir, place.name, address, size)) continue;
    const int fd = ConnectNow(address, size);
    if (fd < 0) continue;
    char answer = 0;
    const bool answered = PeerIs(fd, account) && ::send(fd, &kCall, 1, MSG_NOSIGNAL | MSG_DONTWAIT) == 1 &&
                          ReadByte(fd, answer, waitMs) && answer == kAnswer;
    ::close(fd);
    if (answered) return true;
  }
  return false;
}

}  // namespace vaxtorin
