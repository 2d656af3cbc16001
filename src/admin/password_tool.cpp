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
// way out: a normal end, an error, and every signal a program can catch (Ctrl+C, Ctrl+\, a hang-up,
// a kill, SIGUSR1, SIGALRM, the real-time ones, a fault); a stop (Ctrl+Z) gives it back until the
// tool goes on.
#include <termios.h>
#include <unistd.h>

#include <cerrno>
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

// The terminal as it was before the echo went off, and without echo, for the signal handlers.
termios savedTerminal{};
termios quietTerminal{};
volatile std::sig_atomic_t echoIsOff = 0;

void GiveTerminalBack() {
  if (echoIsOff) ::tcsetattr(STDIN_FILENO, TCSAFLUSH, &savedTerminal);
  echoIsOff = 0;
}

void Handle(int signal, void (*handler)(int)) {
  struct sigaction action {};
  action.sa_handler = handler;
  action.sa_flags = SA_RESTART;  // a read at the prompt goes on after a stop
  sigemptyset(&action.sa_mask);
  ::sigaction(signal, &action, nullptr);
}

// Gives the terminal back, then ends as the signal would have ended the program (a fault ends so
// once the handler returns to the instruction that raised it).
extern "C" void EndOnSignal(int signal) {
  const bool wasOff = echoIsOff;
  GiveTerminalBack();
  if (wasOff && ::write(STDERR_FILENO, "\n", 1) < 0) {
    // nothing more to do on the way out
  }
  Handle(signal, SIG_DFL);
  ::raise(signal);  // delivered as the handler returns: the signal is blocked until then
}

// Gives the terminal back while the tool is stopped, and takes the echo away again when it goes on.
extern "C" void StopOnSignal(int signal) {
  const int error = errno;
  const bool wasOff = echoIsOff;
  GiveTerminalBack();
  Handle(signal, SIG_DFL);
  sigset_t stop;
  sigemptyset(&stop);
  sigaddset(&stop, signal);
  ::raise(signal);
  ::sigprocmask(SIG_UNBLOCK, &stop, nullptr);  // stopped here, until SIGCONT
  ::sigprocmask(SIG_BLOCK, &stop, nullptr);
  Handle(signal, StopOnSignal);
  if (wasOff && ::tcsetattr(STDIN_FILENO, TCSAFLUSH, &quietTerminal) == 0) echoIsOff = 1;
  errno = error;
}

// Every signal that would end or stop the program and that it can catch: all but SIGKILL and
// SIGSTOP, those whose default is to do nothing, and the two the C library keeps for itself (32, 33,
// below SIGRTMIN).
void HandleEverySignal() {
  for (int signal = 1; signal <= SIGRTMAX; ++signal) {
    if (signal == SIGKILL || signal == SIGSTOP || signal == SIGCHLD || signal == SIGCONT || signal == SIGURG ||
        signal == SIGWINCH || (signal > SIGSYS && signal < SIGRTMIN)) {
      continue;
    }
    const bool stops = signal == SIGTSTP || signal == SIGTTIN || signal == SIGTTOU;
    Handle(signal, stops ? StopOnSignal : EndOnSignal);
  }
}

// The terminal without echo while it exists.
class QuietTerminal {
 public:
  QuietTerminal() {
    if (::tcgetattr(STDIN_FILENO, &savedTerminal) != 0) return;
    HandleEverySignal();
    quietTerminal = savedTerminal;
    quietTerminal.c_lflag &= ~static_cast<tcflag_t>(ECHO);
    echoIsOff = 1;
    ::tcsetattr(STDIN_FILENO, TCSAFLUSH, &quietTerminal);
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
