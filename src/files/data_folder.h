// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Vaxtorin Team
// Where the player's files live: the settings file with the write lock beside it, and the folder
// where the board dialogs open. The same for every account, root included (folder_rule.h):
// - The program's own folder, when it passes the folder rule and the account can write it: a copy of
//   the game in the player's own folder keeps its files beside it.
// - Otherwise (a game installed by the system or for a group, another account's copy, a game that
//   cannot find its own folder) the account's data folder, $XDG_DATA_HOME/vaxtorin/, or
//   ~/.local/share/vaxtorin/ when that variable is unset or not absolute; never the current folder.
//   A $XDG_DATA_HOME or $HOME that lies in another account's tree (root after `su -m`, say) is passed
//   over for the home that the password database gives the account. The first write makes the
//   folder, private to the account; reading never makes it. Until it holds a Settings.ini, the one
//   beside the program is read, when no one but that folder's owner can have put it there, and the
//   first write starts from a copy of it.
// A game installed by a distribution passes no program folder: its data folder is always the XDG
// one, for root too, and nothing beside the program is read or written.
#pragma once

#include <sys/types.h>

#include <optional>
#include <string>

#include "base/environment.h"
#include "files/file_location.h"

namespace vaxtorin {

struct DataFolder {
  std::string dir;        // with its trailing '/'
  FileLocation settings;  // Settings.ini in `dir`

  // A board file at `path`: the player's document, written under the same lock as the settings.
  FileLocation Board(const std::string& path) const {
    FileLocation board(path);
    board.lockFolder = settings.lockFolder;
    return board;
  }
};

// The account the game runs as: its effective user, and its home as the password database has it.
struct Account {
  uid_t uid;
  std::string home;  // empty when the database has none
};
Account ProcessAccount();

// The running executable's folder, as the kernel records it, with a trailing '/'; nothing when
// that record cannot be read (a path longer than the kernel gives out, say).
std::optional<std::string> ProgramDir();

// The data folder of a program in `programDir` (nothing: a program that cannot find its folder, or
// one installed by a distribution), for `account`, with the environment that `environment` reads.
DataFolder FindDataFolder(const std::optional<std::string>& programDir,
                          const EnvironmentReader& environment = ProcessEnvironment,
                          const Account& account = ProcessAccount());

}  // namespace vaxtorin
