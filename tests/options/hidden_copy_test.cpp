// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Vaxtorin Team
// Calling a copy hidden in boss mode back: the call reaches a copy of the same account only, and
// only while it listens.
#include "options/hidden_copy.h"

#include <gtest/gtest.h>
#include <poll.h>
#include <sys/wait.h>
#include <unistd.h>

#include <atomic>
#include <string>
#include <thread>

namespace vaxtorin {
namespace {

// A name of the test's own, so that no copy of the game on this machine hears its calls.
std::string TestName(const char* what) { return "vaxtorin-test-" + std::to_string(::getpid()) + "-" + what; }

// Takes calls on a thread of its own while it lives, counting those it took.
class Answering {
 public:
  explicit Answering(HiddenCopyListener& listener) : listener_(listener) {
    thread_ = std::thread([this] {
      while (!stop_) {
        pollfd ready{listener_.fd(), POLLIN, 0};
        if (::poll(&ready, 1, 20) == 1 && listener_.TakeCall()) ++taken;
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

TEST(HiddenCopy, AListeningCopyOfTheAccountIsCalledBackAndNothingElseAnswers) {
  const uid_t me = ::geteuid();
  const std::string name = TestName("calls");
  EXPECT_FALSE(CallHiddenCopyBack(name, me, 200)) << "no copy listens";

  HiddenCopyListener listener(name, me);
  ASSERT_TRUE(listener.Listen());
  HiddenCopyListener second(name, me);
  EXPECT_FALSE(second.Listen()) << "one name, one listener";
  {
    Answering answering(listener);
    EXPECT_TRUE(CallHiddenCopyBack(name, me));
    EXPECT_FALSE(CallHiddenCopyBack(TestName("another display"), me, 200));
    EXPECT_EQ(answering.Stop(), 1);
  }
  listener.Stop();
  EXPECT_FALSE(CallHiddenCopyBack(name, me, 200)) << "a copy that came back listens no more";
  EXPECT_NE(HiddenCopyName(me, ":0"), HiddenCopyName(me, ":1"));
  EXPECT_NE(HiddenCopyName(1000, ":0"), HiddenCopyName(1001, ":0"));
}

// Another account can neither pose as the player's hidden copy nor call it back.
TEST(HiddenCopy, AnotherAccountCanNeitherAnswerNorCall) {
  if (::geteuid() != 0) GTEST_SKIP() << "another account needs root to be had";
  constexpr uid_t kOther = 4242;
  const uid_t me = ::geteuid();
  const std::string name = TestName("other");
  int ready[2];
  ASSERT_EQ(::pipe(ready), 0);
  const pid_t other = ::fork();
  if (other == 0) {
    // The other account takes the player's name first and answers whoever calls.
    if (::setresgid(kOther, kOther, kOther) != 0 || ::setresuid(kOther, kOther, kOther) != 0) ::_exit(2);
    HiddenCopyListener squatter(name, kOther);
    if (!squatter.Listen()) ::_exit(3);
    if (::write(ready[1], "r", 1) != 1) ::_exit(4);
    for (int i = 0; i < 200; ++i) {
      pollfd call{squatter.fd(), POLLIN, 0};
      if (::poll(&call, 1, 20) == 1) squatter.TakeCall();
    }
    ::_exit(0);
  }
  char byte = 0;
  ASSERT_EQ(::read(ready[0], &byte, 1), 1);
  EXPECT_FALSE(CallHiddenCopyBack(name, me, 500)) << "the other account's copy passed for the player's";
  ::kill(other, SIGKILL);
  ::waitpid(other, nullptr, 0);

  // The player's copy listens; the other account calls.
  HiddenCopyListener listener(name, me);
  ASSERT_TRUE(listener.Listen());
  Answering answering(listener);
  const pid_t caller = ::fork();
  if (caller == 0) {
    if (::setresgid(kOther, kOther, kOther) != 0 || ::setresuid(kOther, kOther, kOther) != 0) ::_exit(2);
    ::_exit(CallHiddenCopyBack(name, me, 500) ? 1 : 0);
  }
  int status = 0;
  ::waitpid(caller, &status, 0);
  EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << "the other account's call was answered";
  EXPECT_EQ(answering.Stop(), 0);
}

}  // namespace
}  // namespace vaxtorin
