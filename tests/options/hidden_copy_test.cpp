// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Vaxtorin Team
// Calling a copy hidden in boss mode back: the call reaches a copy of the same account only, only
// while it listens, in a folder that only the account can write, and no caller holds either side.
#include "options/hidden_copy.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <poll.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <sys/wait.h>
#include <unistd.h>

#include <atomic>
#include <filesystem>
#include <string>
#include <thread>
#include <vector>

#include "files/file_fixture.h"

namespace vaxtorin {
namespace {

using testing::Exists;
using testing::MakeTemporaryFolder;

// Takes calls on a thread of its own while it lives, counting those it took.
class Answering {
 public:
  explicit Answering(HiddenCopyListener& listener) : listener_(listener) {
    thread_ = std::thread([this] {
      while (!stop_) {
        std::vector<pollfd> ready{{listener_.fd(), POLLIN, 0}};
        for (const int call : listener_.waitingCalls()) ready.push_back({call, POLLIN, 0});
        if (::poll(ready.data(), ready.size(), 20) <= 0) continue;
        if (ready[0].revents != 0) listener_.Accept();
        for (std::size_t at = 1; at < ready.size(); ++at) {
          if (ready[at].revents != 0 && listener_.TakeCall(ready[at].fd)) ++taken;
        }
      }
    });
  }
  ~Answering() { Stop(); }
  // Stops taking calls; the number of calls taken.
  int Stop() {
    stop_ = true;
    if (thread_.joinable()) thread_.join();
    return taken;
  }
  std::atomic<int> taken = 0;

 private:
  HiddenCopyListener& listener_;
  std::atomic<bool> stop_ = false;
  std::thread thread_;
};

// The address of the socket at `path` through a short name of its folder, /proc/self/fd/N/NAME, as
// the game reaches it: the folder's own path may be longer than an address holds (a build tree's
// temporary folder).
struct SocketAddress {
  explicit SocketAddress(const std::string& path) {
    const std::size_t slash = path.rfind('/');
    folder = ::open(path.substr(0, slash).c_str(), O_PATH | O_DIRECTORY | O_CLOEXEC);
    const std::string at = "/proc/self/fd/" + std::to_string(folder) + path.substr(slash);
    address.sun_family = AF_UNIX;
    at.copy(address.sun_path, sizeof address.sun_path - 1);
  }
  ~SocketAddress() { ::close(folder); }
  SocketAddress(const SocketAddress&) = delete;
  SocketAddress& operator=(const SocketAddress&) = delete;
  int folder = -1;
  sockaddr_un address{};
};

// A socket at `path` that listens and never takes anyone, its queue already full.
struct DeafListener {
  explicit DeafListener(const std::string& path) {
    const SocketAddress at(path);
    const sockaddr_un& address = at.address;
    fd = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
    bound = ::bind(fd, reinterpret_cast<const sockaddr*>(&address), sizeof address) == 0 && ::listen(fd, 0) == 0;
    for (int& filler : fillers) {
      filler = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC | SOCK_NONBLOCK, 0);
      ::connect(filler, reinterpret_cast<const sockaddr*>(&address), sizeof address);
    }
  }
  ~DeafListener() {
    for (const int filler : fillers) ::close(filler);
    ::close(fd);
  }
  int fd = -1;
  bool bound = false;
  int fillers[2] = {-1, -1};
};

class HiddenCopy : public ::testing::Test {
 protected:
  void SetUp() override {
    root_ = MakeTemporaryFolder();
    ASSERT_FALSE(root_.empty());
    lock_ = root_ + "/data/vaxtorin/";  // made by the first copy that listens
    runtime_ = root_ + "/run";
    ASSERT_EQ(::mkdir(runtime_.c_str(), 0700), 0);
  }
  void TearDown() override { std::filesystem::remove_all(root_); }
  HiddenCopyPlace Place(const std::string& display = ":5") const { return HiddenCopyPlaceFor(lock_, runtime_, display); }

  std::string root_, lock_, runtime_;
};

TEST_F(HiddenCopy, AListeningCopyOfTheAccountIsCalledBackAndNothingElseAnswers) {
  const uid_t me = ::geteuid();
  EXPECT_FALSE(CallHiddenCopyBack(Place(), me)) << "no copy listens";

  HiddenCopyListener listener(Place(), me);
  ASSERT_TRUE(listener.Listen());
  EXPECT_TRUE(Exists(lock_ + "vaxtorin-hidden-5")) << "it listens in the lock's folder";
  EXPECT_EQ(std::filesystem::status(lock_).permissions(), std::filesystem::perms::owner_all);
  HiddenCopyListener second(Place(), me);
  EXPECT_FALSE(second.Listen()) << "one display, one listener";
  {
    Answering answering(listener);
    EXPECT_TRUE(CallHiddenCopyBack(Place(), me));
    EXPECT_FALSE(CallHiddenCopyBack(Place(":6"), me)) << "another display";
    EXPECT_EQ(answering.Stop(), 1);
  }
  listener.Stop();
  EXPECT_FALSE(Exists(lock_ + "vaxtorin-hidden-5")) << "a copy that came back leaves nothing";
  EXPECT_FALSE(CallHiddenCopyBack(Place(), me)) << "a copy that came back listens no more";
}

// One display is one display however it is spelt; another machine's is another.
TEST(HiddenCopyDisplay, EverySpellingOfADisplayIsThatDisplay) {
  const struct {
    const char* display;
    const char* key;
  } cases[] = {
      {":2", "2"},        {":2.0", "2"},        {"unix:2", "2"},     {"unix:2.1", "2"},  {"unix/:2", "2"},
      {"host:2", "host:2"}, {"host:2.0", "host:2"}, {"tcp/host:2", "host:2"},
      {"garbage", ""},    {":", ""},            {":x", ""},          {"", ""},
  };
  for (const auto& row : cases) EXPECT_EQ(DisplayKey(row.display), row.key) << row.display;
  EXPECT_TRUE(HiddenCopyPlaceFor("/a/", "/run", "garbage").folders.empty()) << "no display, no call";
}

// The lock's folder cannot be had (a home the player made read-only): the copy listens in the
// player's runtime folder, where a new copy finds it too.
TEST_F(HiddenCopy, WithoutTheLocksFolderTheRuntimeFolderHoldsTheSocket) {
  if (::geteuid() == 0) GTEST_SKIP() << "root writes a read-only folder";
  ASSERT_EQ(::mkdir((root_ + "/data").c_str(), 0500), 0);
  HiddenCopyListener listener(Place(), ::geteuid());
  ASSERT_TRUE(listener.Listen());
  EXPECT_TRUE(Exists(runtime_ + "/vaxtorin-hidden-5"));
  Answering answering(listener);
  EXPECT_TRUE(CallHiddenCopyBack(Place(), ::geteuid()));
  EXPECT_EQ(answering.Stop(), 1);
  ::chmod((root_ + "/data").c_str(), 0700);
}

// A folder that others can write holds no socket of the player's: it is not listened in, nor called.
TEST_F(HiddenCopy, AFolderOthersCanWriteIsNeverUsed) {
  ASSERT_EQ(::chmod(runtime_.c_str(), 0777), 0);
  const HiddenCopyPlace place{{runtime_}, "vaxtorin-hidden-5"};
  HiddenCopyListener listener(place, ::geteuid());
  EXPECT_FALSE(listener.Listen());
  EXPECT_FALSE(Exists(runtime_ + "/vaxtorin-hidden-5"));
}

// A copy killed while hidden leaves its socket file: the next copy that hides takes the place.
TEST_F(HiddenCopy, ASocketThatNoOneListensOnIsTakenOver) {
  {
    HiddenCopyListener killed(Place(), ::geteuid());
    ASSERT_TRUE(killed.Listen());
    ASSERT_EQ(::link((lock_ + "vaxtorin-hidden-5").c_str(), (root_ + "/left").c_str()), 0);
  }
  ASSERT_EQ(::rename((root_ + "/left").c_str(), (lock_ + "vaxtorin-hidden-5").c_str()), 0);  // as a kill leaves it
  HiddenCopyListener listener(Place(), ::geteuid());
  ASSERT_TRUE(listener.Listen());
  Answering answering(listener);
  EXPECT_TRUE(CallHiddenCopyBack(Place(), ::geteuid()));
  EXPECT_EQ(answering.Stop(), 1);
}

// A caller that never speaks holds the hidden copy up for no time: it waits among a bounded few, and
// the next caller is answered. A listener that never takes a caller holds a new copy up for no time.
TEST_F(HiddenCopy, NoCallerHoldsEitherSide) {
  HiddenCopyListener listener(Place(), ::geteuid());
  ASSERT_TRUE(listener.Listen());
  std::vector<int> silent;
  const std::string path = lock_ + "vaxtorin-hidden-5";
  for (std::size_t count = 0; count < kHiddenCopyWaitingCalls + 3; ++count) {
    const SocketAddress at(path);
    silent.push_back(::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0));
    ASSERT_EQ(::connect(silent.back(), reinterpret_cast<const sockaddr*>(&at.address), sizeof at.address), 0);
    listener.Accept();  // returns at once, whatever the caller does
  }
  EXPECT_EQ(listener.waitingCalls().size(), kHiddenCopyWaitingCalls);
  for (const int call : std::vector<int>(listener.waitingCalls())) EXPECT_FALSE(listener.TakeCall(call)) << "not spoken yet";
  {
    Answering answering(listener);
    EXPECT_TRUE(CallHiddenCopyBack(Place(), ::geteuid()));
    EXPECT_EQ(answering.Stop(), 1);
  }
  for (const int fd : silent) ::close(fd);
  listener.Stop();

  const DeafListener deaf(path);
  ASSERT_TRUE(deaf.bound);
  EXPECT_FALSE(CallHiddenCopyBack(Place(), ::geteuid(), 100)) << "a listener that takes no one is none";
}

// Another account can neither take the player's place first, nor pose as the player's hidden copy,
// nor call it back.
TEST_F(HiddenCopy, AnotherAccountCanNeitherListenNorAnswerNorCall) {
  if (::geteuid() != 0) GTEST_SKIP() << "another account needs root to be had";
  constexpr uid_t kOther = 4242;
  const uid_t me = ::geteuid();
  ASSERT_EQ(::chmod(root_.c_str(), 0755), 0);
  const pid_t squatter = ::fork();
  if (squatter == 0) {
    if (::setresgid(kOther, kOther, kOther) != 0 || ::setresuid(kOther, kOther, kOther) != 0) ::_exit(2);
    HiddenCopyListener other(HiddenCopyPlace{{lock_, runtime_}, "vaxtorin-hidden-5"}, kOther);
    ::_exit(other.Listen() ? 1 : 0);
  }
  int status = 0;
  ::waitpid(squatter, &status, 0);
  EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << "the other account listened in the player's place";

  HiddenCopyListener listener(Place(), me);
  ASSERT_TRUE(listener.Listen());
  ASSERT_EQ(::chmod(lock_.c_str(), 0755), 0);  // a program's own folder may be searched by all
  Answering answering(listener);
  const pid_t caller = ::fork();
  if (caller == 0) {
    if (::setresgid(kOther, kOther, kOther) != 0 || ::setresuid(kOther, kOther, kOther) != 0) ::_exit(2);
    ::_exit(CallHiddenCopyBack(Place(), me) || CallHiddenCopyBack(Place(), kOther) ? 1 : 0);
  }
  ::waitpid(caller, &status, 0);
  EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << "the other account's call was answered";
  EXPECT_EQ(answering.Stop(), 0);
}

}  // namespace
}  // namespace vaxtorin
