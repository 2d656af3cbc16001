// The scramble transform: both ways, its temporary copy, and what it does when a step fails.
#include "storage/scramble.h"

#include <functional>
#include <vector>

#include "storage/storage_fixture.h"

namespace vaxtorin {
namespace {

using namespace vaxtorin::testing;

class ScrambleTest : public StorageTest {};

TEST_F(ScrambleTest, TwiceGivesTheFileBackOnceChangesEveryByteAndKeepsTheLength) {
  std::string original;
  for (int i = 0; i < 3 * (1 << 20) + 17; ++i) original += static_cast<char>(i * 7 % 256);
  const std::string file = Path("Settings.ini");
  WriteBytes(file, original);

  Ango(file);
  const std::string scrambled = ReadBytes(file);
  ASSERT_EQ(scrambled.size(), original.size());
  for (std::size_t i = 0; i < original.size(); ++i) {
    ASSERT_NE(scrambled[i], original[i]) << "byte " << i;
    ASSERT_EQ(scrambled[i], static_cast<char>(original[i] ^ kScrambleMask)) << "byte " << i;
  }
  EXPECT_FALSE(Exists(TempCopy()));
  Ango(file);
  EXPECT_EQ(ReadBytes(file), original);
  EXPECT_FALSE(Exists(TempCopy()));
}

TEST_F(ScrambleTest, EmptyFileStaysEmptyAndKeepsItsPermissionBits) {
  const std::string file = Path("empty.vxt");
  WriteBytes(file, "");
  ::chmod(file.c_str(), 0640);
  Ango(file);
  EXPECT_EQ(ReadBytes(file), "");
  EXPECT_FALSE(Exists(TempCopy()));
  WriteBytes(file, "x");
  ::chmod(file.c_str(), 0604);
  Ango(file);
  struct stat info {};
  ASSERT_EQ(::stat(file.c_str(), &info), 0);
  EXPECT_EQ(info.st_mode & 07777, 0604U);
}

TEST_F(ScrambleTest, LeftoverCopyIsRemovedByTheNextTransformButNotByAMissingPath) {
  WriteBytes(TempCopy(), "left by an earlier run");
  Ango(Path("missing.ini"));
  EXPECT_FALSE(Exists(Path("missing.ini")));
  EXPECT_EQ(ReadBytes(TempCopy()), "left by an earlier run");

  std::filesystem::create_directory(Path("folder.vxt"));
  Ango(Path("folder.vxt"));
  EXPECT_TRUE(std::filesystem::is_directory(Path("folder.vxt")));
  EXPECT_EQ(ReadBytes(TempCopy()), "left by an earlier run");

  WriteBytes(Path("board.vxt"), "abc");
  Ango(Path("board.vxt"));
  EXPECT_EQ(ReadBytes(Path("board.vxt")), Xor("abc"));
  EXPECT_FALSE(Exists(TempCopy()));
}

TEST_F(ScrambleTest, TheCopyLivesInAPrivateFolderAndAPlantedLinkIsNotFollowed) {
  const std::string folder = ScrambleTempDir();
  EXPECT_EQ(folder, tmp_ + "/vaxtorin-" + std::to_string(::geteuid()) + "/");
  struct stat info {};
  ASSERT_EQ(::lstat(folder.c_str(), &info), 0);
  EXPECT_EQ(info.st_mode & 0777, 0700U);
  ::chmod(folder.c_str(), 0777);  // our own folder, opened up by someone: made private again
  ScrambleTempDir();
  ASSERT_EQ(::lstat(folder.c_str(), &info), 0);
  EXPECT_EQ(info.st_mode & 0777, 0700U);

  // A link planted at the copy's name is removed, and what it points to is left alone.
  WriteBytes(Path("victim"), "someone else's");
  ASSERT_EQ(::symlink(Path("victim").c_str(), TempCopy().c_str()), 0);
  WriteBytes(Path("board.vxt"), "board");
  Ango(Path("board.vxt"));
  EXPECT_EQ(ReadBytes(Path("victim")), "someone else's");
  EXPECT_EQ(ReadBytes(Path("board.vxt")), Xor("board"));
}

TEST_F(ScrambleTest, AFolderThatIsNotOursIsRefusedAndTheFileStays) {
  const std::string ours = tmp_ + "/vaxtorin-" + std::to_string(::geteuid());
  const std::string open = Path("open");
  std::filesystem::create_directory(open);
  // Under the copy's folder name: a link to an open folder, or (when we may make one) a real
  // folder of another user's.
  std::vector<std::function<void()>> plants = {[&] { ASSERT_EQ(::symlink(open.c_str(), ours.c_str()), 0); }};
  if (::geteuid() == 0) {
    plants.push_back([&] {
      std::filesystem::create_directory(ours);
      ASSERT_EQ(::chown(ours.c_str(), 65534, 65534), 0);
    });
  }
  for (const auto& plant : plants) {
    std::filesystem::remove_all(ours);
    plant();
    WriteBytes(Path("Settings.ini"), "keep me");
    try {
      Ango(Path("Settings.ini"));
      ADD_FAILURE() << "no error";
    } catch (const StorageError& error) {
      EXPECT_EQ(std::string(error.what()), "ファイル " + ours + "/ango.tmp を作成できません");
    }
    EXPECT_EQ(ReadBytes(Path("Settings.ini")), "keep me");
    EXPECT_TRUE(std::filesystem::is_empty(open));
  }
}

TEST_F(ScrambleTest, AMissingTemporaryFolderIsAnErrorAndTheFileStays) {
  ::setenv("TMPDIR", Path("no/such/folder").c_str(), 1);
  WriteBytes(Path("Settings.ini"), "keep me");
  EXPECT_THROW(Ango(Path("Settings.ini")), StorageError);
  EXPECT_EQ(ReadBytes(Path("Settings.ini")), "keep me");
}

TEST_F(ScrambleTest, AFolderWithoutWritePermissionLeavesTheFileAsItWas) {
  const std::string folder = Path("readonly");
  std::filesystem::create_directory(folder);
  WriteBytes(folder + "/Settings.ini", "keep me");
  ::chmod(folder.c_str(), 0555);
  const std::string error = ErrorWithoutRootRights([&] { Ango(folder + "/Settings.ini"); });
  EXPECT_EQ(error, folder + "/Settings.ini に書き込めません");
  EXPECT_EQ(ReadBytes(folder + "/Settings.ini"), "keep me");
}

TEST_F(ScrambleTest, AnUnreadableFileGetsItsBytesAndBitsBackWithTheOpenError) {
  const std::string file = Path("secret.vxt");
  WriteBytes(file, "unreadable");
  ::chmod(file.c_str(), 0200);
  const std::string error = ErrorWithoutRootRights([&] { Ango(file); });
  EXPECT_EQ(error, "ファイル " + tmp_ + "/vaxtorin-" + std::to_string(::geteuid()) + "/ango.tmp は開けません");
  EXPECT_EQ(ReadBytes(file), "unreadable");
  struct stat info {};
  ASSERT_EQ(::stat(file.c_str(), &info), 0);
  EXPECT_EQ(info.st_mode & 07777, 0200U);
}

TEST_F(ScrambleTest, TheMoveWorksAcrossFilesystems) {
  struct stat shm {}, here {};
  if (::stat("/dev/shm", &shm) != 0 || ::stat(dir_.c_str(), &here) != 0 || shm.st_dev == here.st_dev) {
    GTEST_SKIP() << "no second filesystem at /dev/shm";
  }
  char pattern[] = "/dev/shm/vaxtorin-test-XXXXXX";
  ASSERT_NE(::mkdtemp(pattern), nullptr);
  ::setenv("TMPDIR", pattern, 1);
  WriteBytes(Path("board.vxt"), "across");
  ::chmod(Path("board.vxt").c_str(), 0640);
  Ango(Path("board.vxt"));
  EXPECT_EQ(ReadBytes(Path("board.vxt")), Xor("across"));
  EXPECT_FALSE(Exists(std::string(pattern) + "/vaxtorin-" + std::to_string(::geteuid()) + "/ango.tmp"));
  struct stat info {};
  ASSERT_EQ(::stat(Path("board.vxt").c_str(), &info), 0);
  EXPECT_EQ(info.st_mode & 07777, 0640U);
  std::filesystem::remove_all(pattern);
}

}  // namespace
}  // namespace vaxtorin
