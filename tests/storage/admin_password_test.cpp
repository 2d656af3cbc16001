// The administrator's password: only its hash is stored; the default, a change, a damaged store,
// and the tool that sets it.
#include "storage/admin_password.h"

#include <sys/wait.h>

#include <cstdio>

#include "storage/access_bracket.h"
#include "storage/storage_fixture.h"

namespace vaxtorin {
namespace {

using namespace vaxtorin::testing;

class AdminPasswordTest : public StorageTest {
 protected:
  std::string settings() const { return Path("Settings.ini"); }
  bool Opens(const std::string& typed) { return VerifyAdminPassword(ReadAdminPasswordHash(settings()), typed); }

  // Runs a copy of the password tool from the test's folder with `input` on its standard input.
  int RunTool(const std::string& arguments, const std::string& input) {
    std::filesystem::copy_file(VAXTORIN_PASSWORD_TOOL, Path("vaxtorin-password"));
    const std::string command = "'" + Path("vaxtorin-password") + "' " + arguments + " 2>/dev/null";
    FILE* tool = ::popen(command.c_str(), "w");
    if (!tool) return -1;
    std::fputs(input.c_str(), tool);
    const int status = ::pclose(tool);
    std::filesystem::remove(Path("vaxtorin-password"));
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  }
};

TEST_F(AdminPasswordTest, WithNothingStoredTheDefaultOpensExactlyAsTyped) {
  EXPECT_TRUE(Opens("quorbetz"));
  for (const char* typed : {"Quorbetz", "quorbet", "quorbetz ", ""}) EXPECT_FALSE(Opens(typed)) << typed;
  EXPECT_FALSE(Exists(settings()));
}

TEST_F(AdminPasswordTest, AStoredPasswordIsOnlyAHashAndReplacesTheDefault) {
  StoreAdminPassword(settings(), "新しい合言葉");
  const std::string plain = ReadPlain(settings());
  EXPECT_EQ(plain.find("新しい"), std::string::npos);
  EXPECT_NE(plain.find("AdminPassword=$argon2id$"), std::string::npos) << plain;
  EXPECT_TRUE(Opens("新しい合言葉"));
  EXPECT_FALSE(Opens("quorbetz"));
  // Salted: the same password hashes differently each time.
  EXPECT_NE(HashAdminPassword("same"), HashAdminPassword("same"));
  StoreAdminPassword(settings(), "");
  EXPECT_TRUE(Opens("quorbetz"));
}

TEST_F(AdminPasswordTest, ADamagedStoreOpensForNoPassword) {
  for (const std::string& damaged :
       {std::string("quorbetz"), std::string(kDefaultAdminPasswordHash).substr(0, 40), std::string(200, '$'),
        std::string(kDefaultAdminPasswordHash) + "x"}) {
    WithScrambledFile(settings(), [&](IniFile& ini) { ini.WriteString(kSection, kAdminPasswordKey, damaged); });
    EXPECT_FALSE(Opens("quorbetz")) << damaged;
    EXPECT_FALSE(Opens(damaged)) << damaged;
  }
}

TEST_F(AdminPasswordTest, TheToolSetsThePasswordAskedTwiceAndPutsTheDefaultBack) {
  WithScrambledFile(settings(), [&](IniFile& ini) { ini.WriteString(kSection, kAdminPasswordKey, "damaged"); });
  EXPECT_EQ(RunTool("", "one\ntwo\n"), 1);  // the two do not match: nothing changes
  EXPECT_FALSE(Opens("one"));
  EXPECT_EQ(RunTool("", "\n\n"), 1);  // empty
  EXPECT_EQ(RunTool("--what", ""), 2);
  EXPECT_EQ(RunTool("", "s3cret\ns3cret\n"), 0);
  EXPECT_TRUE(Opens("s3cret"));
  EXPECT_EQ(RunTool("--default", ""), 0);
  EXPECT_TRUE(Opens("quorbetz"));
  EXPECT_FALSE(Opens("s3cret"));
}

}  // namespace
}  // namespace vaxtorin
