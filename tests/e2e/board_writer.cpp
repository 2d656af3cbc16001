// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Vaxtorin Team
// Saves a board as the game saves one, for the test with a second account: the player's board file
// at the path given, written under the player's lock, as the game finds it (with a key of its own
// besides, when one is given, so that a test can count the writes that were kept). Prints the error
// the game would show, and exits with 1 after one. With BOARD_WRITER_PAUSE=PREFIX it stops just before
// the new version takes the board's name: it writes a line to the FIFO PREFIX.ready and goes on
// once it reads one from PREFIX.go, so that a test can do something else exactly there.
#include <fstream>
#include <iostream>
#include <string>

#include "game/board.h"
#include "boards/board_file.h"
#include "files/data_folder.h"
#include "files/file_keys.h"
#include "files/file_system.h"
#include "files/storage_error.h"
#include "files/with_scrambled_file.h"
#include "game/game_state.h"

namespace {

// The system's calls, stopping once before the rename onto the board's name.
class PausingFileSystem final : public vaxtorin::FileSystem {
 public:
  PausingFileSystem(std::string name, std::string pause) : name_(std::move(name)), pause_(std::move(pause)) {}
  int Open(const std::string& path, int flags, mode_t mode) override { return real_.Open(path, flags, mode); }
  int OpenAt(int folder, const std::string& name, int flags, mode_t mode) override {
    return real_.OpenAt(folder, name, flags, mode);
  }
  int StatAt(int folder, const std::string& name, struct stat* info, int flags) override {
    return real_.StatAt(folder, name, info, flags);
  }
  bool ReadLinkAt(int folder, const std::string& name, std::string& target) override {
    return real_.ReadLinkAt(folder, name, target);
  }
  int AccessAt(int folder, const std::string& name, int mode, int flags) override {
    return real_.AccessAt(folder, name, mode, flags);
  }
  int LinkAt(int fromFolder, const std::string& from, int toFolder, const std::string& to, int flags) override {
    return real_.LinkAt(fromFolder, from, toFolder, to, flags);
  }
  int RenameAt(int fromFolder, const std::string& from, int toFolder, const std::string& to, unsigned flags) override {
    if (!pause_.empty() && to == name_) {
      std::ofstream(pause_ + ".ready") << "ready" << std::endl;
      std::string line;
      std::getline(std::ifstream(pause_ + ".go"), line);
      pause_.clear();
    }
    return real_.RenameAt(fromFolder, from, toFolder, to, flags);
  }
  int UnlinkAt(int folder, const std::string& name) override { return real_.UnlinkAt(folder, name); }
  int MakeFolder(const std::string& path, mode_t mode) override { return real_.MakeFolder(path, mode); }
  bool ListFolder(int folder, std::vector<std::string>& names) override { return real_.ListFolder(folder, names); }
  ssize_t ReadAt(int fd, void* buffer, std::size_t size, off_t offset) override {
    return real_.ReadAt(fd, buffer, size, offset);
  }
  ssize_t Write(int fd, const void* data, std::size_t size) override { return real_.Write(fd, data, size); }
  int Fstat(int fd, struct stat* info) override { return real_.Fstat(fd, info); }
  int Fchmod(int fd, mode_t mode) override { return real_.Fchmod(fd, mode); }
  int Fchown(int fd, uid_t owner, gid_t group) override { return real_.Fchown(fd, owner, group); }
  int Duplicate(int fd) override { return real_.Duplicate(fd); }
  int Fsync(int fd) override { return real_.Fsync(fd); }
  int Flock(int fd, int operation) override { return real_.Flock(fd, operation); }
  int Close(int fd) override { return real_.Close(fd); }
  void Pause(int milliseconds) override { real_.Pause(milliseconds); }
  std::string RandomCharacters() override { return real_.RandomCharacters(); }

 private:
  vaxtorin::FileSystem& real_ = vaxtorin::SystemFileSystem();
  std::string name_;
  std::string pause_;
};

}  // namespace

int main(int argc, char* argv[]) {
  if (argc != 3 && argc != 4) {
    std::cerr << "usage: board_writer PATH MOVES [KEY]\n";
    return 2;
  }
  const std::string key = argc == 4 ? argv[3] : "";
  vaxtorin::GameState game;
  game.moveCount = std::atoi(argv[2]);
  const char* pause = std::getenv("BOARD_WRITER_PAUSE");
  PausingFileSystem fs(vaxtorin::NameOf(argv[1]), pause ? pause : "");
  try {
    const vaxtorin::DataFolder data = vaxtorin::FindDataFolder(std::nullopt);
    vaxtorin::WithScrambledFile(
        data.Board(argv[1]),
        [&](vaxtorin::IniFile& file) {
          vaxtorin::WriteBoardFile(file, game);
          if (!key.empty()) file.WriteInteger(vaxtorin::kSection, key, game.moveCount);
        },
        {}, fs);
  } catch (const vaxtorin::StorageError& error) {
    std::cerr << error.what() << '\n';
    return 1;
  }
  return 0;
}
