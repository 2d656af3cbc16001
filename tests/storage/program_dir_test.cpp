// Where the program lives: the running executable's folder, whatever the working directory.
#include "storage/program_dir.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>

namespace vaxtorin {
namespace {

TEST(ProgramDir, IsTheFolderOfTheRunningExecutableWithATrailingSeparator) {
  const std::string dir = ProgramDir();
  ASSERT_FALSE(dir.empty());
  EXPECT_EQ(dir.back(), '/');
  EXPECT_TRUE(std::filesystem::exists(dir + "logic_tests"));

  const auto before = std::filesystem::current_path();
  std::filesystem::current_path("/");
  EXPECT_EQ(ProgramDir(), dir);
  std::filesystem::current_path(before);
  EXPECT_EQ(SettingsPath(dir), dir + "Settings.ini");
}

}  // namespace
}  // namespace vaxtorin
