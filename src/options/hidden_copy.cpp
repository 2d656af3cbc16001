// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Vaxtorin Team
// Calling a copy hidden in boss mode back.
#include "options/hidden_copy.h"

#include <poll.h>
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

#include <cerrno>
#include <cstddef>
#include <string>
#include <utility>

namespace vaxtorin {
namespace {

constexpr char kCall = 'S';    // "show your window again"
constexpr char kAnswer = 'K';  // "it is shown"

// A name in the abstract namespace: a leading NUL, then the name (cut to what an address holds).
socklen_t AddressOf(const std::string& name, sockaddr_un& address) {
  address = {};
  address.sun_family = AF_UNIX;
  const std::size_t size = name.copy(address.sun_path + 1, sizeof address.sun_path - 1);
  return static_cast<socklen_t>(offsetof(sockaddr_un, sun_path) + 1 + size);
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
  return got == 1 && ::read(fd, &byte, 1) == 1;
}

}  // namespace

std::string HiddenCopyName(uid_t account, const std::string& display) {
  return "vaxtorin-hidden-" + std::to_string(account) + "-" + display;
}

HiddenCopyListener::HiddenCopyListener(std::string name, uid_t account) : name_(std::move(name)), account_(account) {}

HiddenCopyListener::~HiddenCopyListener() { Stop(); }

bool HiddenCopyListener::Listen() {
  if (fd_ >= 0) return true;
  fd_ = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC | SOCK_NONBLOCK, 0);
  if (fd_ < 0) return false;
  sockaddr_un address;
  const socklen_t size = AddressOf(name_, address);
  if (::bind(fd_, reinterpret_cast<const sockaddr*>(&address), size) != 0 || ::listen(fd_, 4) != 0) {
    Stop();
    return false;
  }
  return true;
}

void HiddenCopyListener::Stop() {
  if (fd_ >= 0) ::close(fd_);
  fd_ = -1;
}

bool HiddenCopyListener::TakeCall() {
  if (fd_ < 0) return false;
  const int call = ::accept4(fd_, nullptr, nullptr, SOCK_CLOEXEC);
  if (call < 0) return false;
  char byte = 0;
  const bool fromAccount = PeerIs(call, account_) && ReadByte(call, byte, 1000) && byte == kCall;
  if (fromAccount && ::send(call, &kAnswer, 1, MSG_NOSIGNAL) != 1) {
    // the caller went away: the window comes back all the same
  }
  ::close(call);
  return fromAccount;
}

bool CallHiddenCopyBack(const std::string& name, uid_t account, int waitMs) {
  const int fd = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
  if (fd < 0) return false;
  sockaddr_un address;
  const socklen_t size = AddressOf(name, address);
  char answer = 0;
  const bool answered = ::connect(fd, reinterpret_cast<const sockaddr*>(&address), size) == 0 && PeerIs(fd, account) &&
                        ::send(fd, &kCall, 1, MSG_NOSIGNAL) == 1 && ReadByte(fd, answer, waitMs) && answer == kAnswer;
  ::close(fd);
  return answered;
}

}  // namespace vaxtorin
