// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Vaxtorin Team
// vaxtorin-password: sets the administrator's password of the game installed beside it.
//
//   vaxtorin-password            asks for a new password twice, without echo, and stores its hash
//   vaxtorin-password --default  puts the default password back
//
// The hash goes to the key "AdminPassword" of the game's settings file: the one beside this program
// when the player can write its folder (and the game was not installed by a distribution), else the
// one in the player's data folder, as the game finds it.
#include <termios.h>
#include <unistd.h>

#include <cstdio>
#include <iostream>
#include <string>

#include "admin/admin_password.h"
#include "files/data_folder.h"
#include "files/storage_error.h"

namespace {

// One line from standard input; the terminal does not echo it.
bool ReadSecretLine(const char* prompt, std::string& line) {
  std::cerr << prompt << std::flush;
  termios saved{};
  const bool terminal = ::isatty(STDIN_FILENO) && ::tcgetattr(STDIN_FILENO, &saved) == 0;
  if (terminal) {
    termios quiet = saved;
    quiet.c_lflag &= ~static_cast<tcflag_t>(ECHO);
    ::tcsetattr(STDIN_FILENO, TCSAFLUSH, &quiet);
  }
  const bool read = static_cast<bool>(std::getline(std::cin, line));
  if (terminal) {
    ::tcsetattr(STDIN_FILENO, TCSAFLUSH, &saved);
    std::cerr << '\n';
  }
  return read;
}

}  // namespace

int main(int argc, char* argv[]) {
  // The game's own rule: a distribution's install keeps nothing of the player's beside the program.
  const vaxtorin::FileLocation settings =
      vaxtorin::FindDataFolder(VAXTORIN_SYSTEM_LAYOUT ? std::nullopt : vaxtorin::ProgramDir()).settings;
  const std::string option = argc > 1 ? argv[1] : "";
  if (argc > 2 || (argc == 2 && option != "--default")) {
    std::cerr << "使い方: vaxtorin-password [--default]\n";
    return 2;
  }
  try {
    if (option == "--default") {
      vaxtorin::StoreAdminPassword(settings, "");
      std::cerr << "既定のパスワードに戻しました: " << settings.path << '\n';
      return 0;
    }
    std::string first;
    std::string second;
    if (!ReadSecretLine("新しいパスワード: ", first) || !ReadSecretLine("もう一度: ", second)) return 1;
    if (first.empty()) {
      std::cerr << "空のパスワードは使えません\n";
      return 1;
    }
    if (first != second) {
      std::cerr << "パスワードが一致しません\n";
      return 1;
    }
    vaxtorin::StoreAdminPassword(settings, first);
    std::cerr << "パスワードを変更しました: " << settings.path << '\n';
    return 0;
  } catch (const vaxtorin::StorageError& error) {
    std::cerr << error.what() << '\n';
    return 1;
  }
}
