// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Vaxtorin Team
// The rule for the folders of the game's own files, put to every kind of folder and link, for a
// player and for root.
#include "files/folder_rule.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <string>

#include "files/file_fixture.h"

namespace vaxtorin {
namespace {

constexpr uid_t kRulesPlayer = 1000;
constexpr uid_t kRulesOther = 4242;

enum class Whose { Account, Other, Root };

uid_t Uid(Whose whose, uid_t account) {
  switch (whose) {
    case Whose::Account: return account;
    case Whose::Other: return kRulesOther;
    case Whose::Root: return 0;
  }
  return account;
}

struct stat Stat(mode_t type, Whose whose, mode_t mode, uid_t account) {
  struct stat info {};
  info.st_mode = type | mode;
  info.st_uid = Uid(whose, account);
  return info;
}

std::string Yes(bool value) { return value ? "yes" : "no"; }

TEST(FolderRule, EveryKindOfFolderForAPlayerAndForRoot) {
  struct Row {
    const char* kind;
    Whose whose;
    mode_t mode;
    // for a player, then for root: holds the game's files | a folder may be made in it | the
    // settings beside a program there are read
    const char* player;
    const char* root;
  };
  const Row rows[] = {
      {"its own, 0755", Whose::Account, 0755, "yes yes yes", "yes yes yes"},
      {"its own, 0700", Whose::Account, 0700, "yes yes yes", "yes yes yes"},
      {"its own, 0775", Whose::Account, 0775, "no yes no", "no yes no"},
      {"another account's, 0755", Whose::Other, 0755, "no no yes", "no no yes"},
      {"a group's, root:games 2775", Whose::Root, 02775, "no no no", "no yes no"},
      {"another account's, 1777", Whose::Other, 01777, "no no no", "no no no"},
      {"root's, 1777", Whose::Root, 01777, "no no no", "no yes no"},
      {"root's, 0755", Whose::Root, 0755, "no no yes", "yes yes yes"},
  };
  for (const Row& row : rows) {
    for (const auto& [account, expected] : {std::pair{kRulesPlayer, row.player}, std::pair{uid_t{0}, row.root}}) {
      const struct stat folder = Stat(S_IFDIR, row.whose, row.mode, account);
      EXPECT_EQ(Yes(HoldsTheGamesFiles(folder, account)) + " " + Yes(MayMakeFolderIn(folder, account)) + " " +
                    Yes(MayReadSettingsIn(folder)),
                expected)
          << row.kind << (account == 0 ? ", for root" : ", for a player");
    }
  }
  // A file is no folder, whoever's it is.
  const struct stat file = Stat(S_IFREG, Whose::Account, 0700, kRulesPlayer);
  EXPECT_FALSE(HoldsTheGamesFiles(file, kRulesPlayer) || MayMakeFolderIn(file, kRulesPlayer) || MayReadSettingsIn(file));
}

TEST(FolderRule, EveryKindOfLinkForAPlayerAndForRoot) {
  struct Row {
    const char* kind;
    Whose whose;
    // for a player, then for root: leads to the folder of the game's files | followed at a file's name
    const char* player;
    const char* root;
  };
  const Row rows[] = {
      {"a link of its own", Whose::Account, "yes yes", "yes yes"},
      {"another account's link", Whose::Other, "no no", "no no"},
      {"root's link", Whose::Root, "no yes", "yes yes"},
  };
  for (const Row& row : rows) {
    for (const auto& [account, expected] : {std::pair{kRulesPlayer, row.player}, std::pair{uid_t{0}, row.root}}) {
      const struct stat link = Stat(S_IFLNK, row.whose, 0777, account);
      EXPECT_EQ(Yes(MayUseLinkToFolder(link, account)) + " " + Yes(MayFollowLink(link, account)), expected)
          << row.kind << (account == 0 ? ", for root" : ", for a player");
    }
  }
}

// A walk to a folder, part by part: the account's own links are followed, wherever they stand and
// however they are written, and another account's link anywhere on the way is refused.
TEST(FolderRule, AWalkFollowsOnlyTheLinksTheRulePasses) {
  const std::string root = testing::MakeTemporaryFolder();
  ASSERT_FALSE(root.empty());
  ASSERT_EQ(::mkdir((root + "/docs").c_str(), 0700), 0);
  ASSERT_EQ(::mkdir((root + "/docs/in").c_str(), 0700), 0);
  ASSERT_EQ(::symlink((root + "/docs").c_str(), (root + "/absolute").c_str()), 0);
  ASSERT_EQ(::symlink("docs/in/..", (root + "/relative").c_str()), 0);
  ASSERT_EQ(::symlink("relative", (root + "/chain").c_str()), 0);
  ASSERT_EQ(::symlink("loop", (root + "/loop").c_str()), 0);
  testing::WriteBytes(root + "/file", "x");
  const auto walk = [&](const std::string& dir, ino_t* inode = nullptr) {
    WalkEnd end = WalkEnd::Failed;
    const FileHandle folder = WalkToFolder(SystemFileSystem(), AT_FDCWD, dir, end);
    struct stat info {};
    if (folder && inode && ::fstat(folder.get(), &info) == 0) *inode = info.st_ino;
    EXPECT_EQ(static_cast<bool>(folder), end == WalkEnd::Opened) << dir;
    return end;
  };
  struct stat docs {};
  ASSERT_EQ(::stat((root + "/docs").c_str(), &docs), 0);
  for (const char* dir : {"/docs", "/absolute", "/relative", "/chain/", "/chain/in/..", "/absolute/in/../."}) {
    ino_t inode = 0;
    EXPECT_EQ(walk(root + dir, &inode), WalkEnd::Opened) << dir;
    EXPECT_EQ(inode, docs.st_ino) << dir << " led elsewhere";
  }
  EXPECT_EQ(walk(root + "/none/docs"), WalkEnd::Missing);
  EXPECT_EQ(walk(root + "/file/docs"), WalkEnd::Missing);
  EXPECT_EQ(walk(root + "/loop"), WalkEnd::Failed);
  if (::geteuid() == 0) {
    ASSERT_EQ(::lchown((root + "/relative").c_str(), kRulesOther, kRulesOther), 0);
    EXPECT_EQ(walk(root + "/relative"), WalkEnd::Refused);
    EXPECT_EQ(walk(root + "/chain/in"), WalkEnd::Refused) << "another account's link further on";
    EXPECT_EQ(walk(root + "/absolute/in"), WalkEnd::Opened);
  }
  ::unlink((root + "/loop").c_str());
  testing::RemoveFolder(root);
}

}  // namespace
}  // namespace vaxtorin
