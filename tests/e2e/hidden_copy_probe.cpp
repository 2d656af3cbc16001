// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Vaxtorin Team
// The game's two sides of calling a hidden copy back, for the test with a second account: "listen"
// hides as a copy in boss mode does (it prints "listening", or the game's message when it cannot,
// and exits with 3), then prints "called back" for each call until it is stopped; "call" starts as
// the game does, and exits with 0 when a hidden copy answered, 1 when none did. Both find the place
// as the game does, from the environment.
#include <poll.h>
#include <unistd.h>

#include <cstring>
#include <iostream>
#include <vector>

#include "base/environment.h"
#include "files/data_folder.h"
#include "options/boss_mode.h"
#include "options/hidden_copy.h"

int main(int argc, char* argv[]) {
  if (argc != 2 || (std::strcmp(argv[1], "listen") != 0 && std::strcmp(argv[1], "call") != 0)) {
    std::cerr << "usage: hidden_copy_probe listen|call\n";
    return 2;
  }
  const vaxtorin::DataFolder data = vaxtorin::FindDataFolder(std::nullopt);
  const vaxtorin::HiddenCopyPlace place = vaxtorin::HiddenCopyPlaceFor(
      data.settings.lockFolder, vaxtorin::ProcessEnvironment("XDG_RUNTIME_DIR"), vaxtorin::ProcessEnvironment("DISPLAY"));
  if (std::strcmp(argv[1], "call") == 0) return vaxtorin::CallHiddenCopyBack(place, ::geteuid()) ? 0 : 1;
  vaxtorin::HiddenCopyListener listener(place, ::geteuid());
  if (!listener.Listen()) {
    std::cout << vaxtorin::kCannotBeCalledBack << std::endl;
    return 3;
  }
  std::cout << "listening" << std::endl;
  for (;;) {
    std::vector<pollfd> ready{{listener.fd(), POLLIN, 0}};
    for (const int call : listener.waitingCalls()) ready.push_back({call, POLLIN, 0});
    if (::poll(ready.data(), ready.size(), -1) <= 0) continue;
    if (ready[0].revents != 0) listener.Accept();
    for (std::size_t at = 1; at < ready.size(); ++at) {
      if (ready[at].revents != 0 && listener.TakeCall(ready[at].fd)) std::cout << "called back" << std::endl;
    }
  }
}
