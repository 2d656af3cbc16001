// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Vaxtorin Team
// vaxtorin-password: sets the administrator's password of the game installed beside it.
//
//   vaxtorin-password            asks for a new password twice on a terminal, without echo (from a
//                                pipe: reads one line), and stores its hash
//   vaxtorin-password --default  puts the default password back
//   vaxtorin-password --help     says so, and where the settings file is
//   vaxtorin-password --version  prints the game's version
//
// The hash goes to the key "AdminPassword" of the game's settings file, as the game finds it (the one
// beside this program when its folder is the player's own and the game was not installed by a
// distribution, else the one in the player's data folder). The terminal gets its echo back on every
// way out: a normal end, an error, Ctrl+C, Ctrl+\, a hang-up or a kill.
#include <termios.h>
#include <unistd.h>

#include <csignal>
#include <cstdio>
#include <iostream>
#include <optional>
#include <string>

#include "admin/admin_password.h"
#include "base/standard_output.h"
#include "base/version.h"
#include "files/data_folder.h"
#include "files/storage_error.h"

namespace {

// The terminal as it was before the echo went off, for the signal handler.
termios savedTerminal{};
volatile std::sig_atomic_t echoIsOff = 0;

void GiveTerminalBack() {
  if (echoIsOff) ::tcsetattr(STDIN_FILENO, TCSAFLUSH, &savedTerminal);
  echoIsOff = 0;
}

// Gives the terminal back, then ends as the signal would have ended the program.
extern "C" void EndOnSignal(int signal) {
  GiveTerminalBack();
  if (::write(STDERR_FILENO, "\n", 1) < 0) {
    // nothing more to do on the way out
  }
  std::signal(signal, SIG_DFL);
  std::raise(signal);
}

// The terminal without echo while it exists.
class QuietTerminal {
 public:
  QuietTerminal() {
    if (::tcgetattr(STDIN_FILENO, &savedTerminal) != 0) return;
    for (int signal : {SIGINT, SIGQUIT, SIGHUP, SIGTERM}) std::signal(signal, EndOnSignal);
    termios quiet = savedTerminal;
    quiet.c_lflag &= ~static_cast<tcflag_t>(ECHO);
    echoIsOff = 1;
    ::tcsetattr(STDIN_FILENO, TCSAFLUSH, &quiet);
  }
  ~QuietTerminal() {
    if (!echoIsOff) return;
    GiveTerminalBack();
    std::cerr << '\n';
  }
  QuietTerminal(const QuietTerminal&) = delete;
  QuietTerminal& operator=(const QuietTerminal&) = delete;
};

// One line typed at the terminal after `prompt`, not echoed: the echo is off before the prompt shows.
bool ReadSecretLine(const char* prompt, std::string& line) {
  const QuietTerminal quiet;
  std::cerr << prompt << std::flush;
  return static_cast<bool>(std::getline(std::cin, line));
}

constexpr const char* kUsage = "使い方: vaxtorin-password [--default | --help | --version]\n";

void PrintHelp(const std::string& settingsPath) {
  std::cout << kUsage
            << "Vaxtorin の管理者パスワード（Ctrl+K で使うもの）を設定します。\n"
               "\n"
               "  vaxtorin-password            新しいパスワードを端末で 2 回たずね（表示はしません）、\n"
               "                               そのハッシュを保存します。標準入力が端末でないときは\n"
               "                               1 行だけ読み、それをパスワードにします。\n"
               "  vaxtorin-password --default  既定のパスワードに戻します。\n"
               "  vaxtorin-password --help     この説明を表示します。\n"
               "  vaxtorin-password --version  バージョンを表示します。\n"
               "\n"
               "保存先（このユーザーの Settings.ini）: "
            << settingsPath
            << "\n"
               "終了ステータス: 0 保存した、1 保存しなかった、2 引数の誤り\n";
}

// The new password: asked twice at a terminal, one line from anything else. Nothing on failure,
// with the reason said.
std::optional<std::string> AskNewPassword() {
  std::string first;
  if (!::isatty(STDIN_FILENO)) {
    if (!std::getline(std::cin, first)) {
      std::cerr << "標準入力にパスワードがありません\n";
      return std::nullopt;
    }
    if (first.ends_with('\r')) first.pop_back();
  } else {
    std::string second;
    if (!ReadSecretLine("新しいパスワード: ", first) || !ReadSecretLine("もう一度: ", second)) {
      std::cerr << "入力が終わったため、変更しませんでした\n";
      return std::nullopt;
    }
    if (first != second) {
      std::cerr << "パスワードが一致しません\n";
      return std::nullopt;
    }
  }
  if (first.empty()) {
    std::cerr << "空のパスワードは使えません\n";
    return std::nullopt;
  }
  return first;
}

}  // namespace

int main(int argc, char* argv[]) {
  // The game's own rule: a distribution's install keeps nothing of the player's beside the program.
  const vaxtorin::FileLocation settings =
      vaxtorin::FindDataFolder(VAXTORIN_SYSTEM_LAYOUT ? std::nullopt : vaxtorin::ProgramDir()).settings;
  const std::string option = argc > 1 ? argv[1] : "";
  // An answer that could not be written (a full disk, a closed pipe) is a failure, said on stderr.
  if (argc == 2 && option == "--help") {
    PrintHelp(settings.path);
    return vaxtorin::FinishStandardOutput("vaxtorin-password") ? 0 : 1;
  }
  if (argc == 2 && option == "--version") {
    std::cout << "Vaxtorin " << vaxtorin::kProgramVersion << '\n';
    return vaxtorin::FinishStandardOutput("vaxtorin-password") ? 0 : 1;
  }
  if (argc > 2 || (argc == 2 && option != "--default")) {
    std::cerr << kUsage;
    return 2;
  }
  try {
    if (option == "--default") {
      vaxtorin::StoreAdminPassword(settings, "");
      std::cerr << "既定のパスワードに戻しました: " << settings.path << '\n';
      return 0;
    }
    const std::optional<std::string> password = AskNewPassword();
    if (!password) return 1;
    vaxtorin::StoreAdminPassword(settings, *password);
    std::cerr << "パスワードを変更しました: " << settings.path << '\n';
    return 0;
  } catch (const vaxtorin::StorageError& error) {
    std::cerr << error.what() << '\n';
    return 1;
  }
}
