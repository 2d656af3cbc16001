// The settings file: reading each option, writing all four, and sharing the file with the best scores.
#include "storage/settings.h"

#include "fakes.h"
#include "storage/access_bracket.h"
#include "storage/storage_fixture.h"

namespace vaxtorin {
namespace {

using namespace vaxtorin::testing;

// Checks loading and saving of window options through real files whose bytes are XOR-scrambled.
// Tests either plant scrambled text and load it into a fake window, or save a fake window and
// compare the file's exact bytes. Best scores share the same section, so writes from either side
// must leave the other's keys intact.
class SettingsTest : public StorageTest {
 protected:
  std::string settings() const { return Path("Settings.ini"); }
  FakeWindowOptions LoadFrom(const std::string& plainText) {
    // Scrambled here because LoadSettings expects the file in that form; the fresh window below
    // keeps one case's values out of the next.
    WriteBytes(settings(), Xor(plainText));
    FakeWindowOptions window;
    LoadSettings(settings(), window);
    return window;
  }
};

TEST_F(SettingsTest, FirstRunTakesTheDefaultsAndCreatesNoFile) {
  FakeWindowOptions window;
  LoadSettings(settings(), window);
  // The tuple runs alphaBlend, alphaBlendValue, bossMode, alignment.
  EXPECT_EQ(window.values(), std::tuple(false, 255, false, MoveCountAlignment::Left));
  EXPECT_FALSE(Exists(settings()));
}

TEST_F(SettingsTest, EachStoredValueIsReadByItsRule) {
  struct Case {
    const char* line;
    MoveCountAlignment alignment;
  };
  // Any number other than 0 and 1 means Right, even -1; a missing key or unreadable text falls
  // back to Left.
  for (const Case& c : {Case{"Status=2", MoveCountAlignment::Right}, Case{"Status=3", MoveCountAlignment::Right},
                        Case{"Status=-1", MoveCountAlignment::Right}, Case{"Status=1", MoveCountAlignment::Centre},
                        Case{"Status=0", MoveCountAlignment::Left}, Case{"Other=1", MoveCountAlignment::Left},
                        Case{"Status=abc", MoveCountAlignment::Left}}) {
    EXPECT_EQ(LoadFrom(std::string("[Vaxtorin]\r\n") + c.line + "\r\n").alignment, c.alignment) << c.line;
  }
  // Values wrap to one byte: 300 - 256 = 44, and -1 becomes 255. Unreadable text gives the default
  // 255, and $ marks hexadecimal.
  for (const auto& [line, value] : {std::pair{"AlphaBlend=300", 44}, {"AlphaBlend=-1", 255}, {"AlphaBlend=x", 255},
                                    {"AlphaBlend=3", 3}, {"AlphaBlend=$80", 128}}) {
    EXPECT_EQ(LoadFrom(std::string("[Vaxtorin]\r\n") + line + "\r\n").alphaBlendValue, value) << line;
  }
  // Any nonzero number switches a flag on, not just 1.
  const FakeWindowOptions on = LoadFrom("[Vaxtorin]\r\nAlpha=5\r\njoshi=-2\r\n");
  EXPECT_TRUE(on.alphaBlend);
  EXPECT_TRUE(on.bossMode);
  // Loading must not rewrite the file, so 5 and -2 stay as they were.
  EXPECT_EQ(ReadBytes(settings()), Xor("[Vaxtorin]\r\nAlpha=5\r\njoshi=-2\r\n"));
}

TEST_F(SettingsTest, AllFourAreWrittenScrambledAndTheBestScoresSurvive) {
  WithScrambledFile(settings(), [](IniFile& ini) {
    ini.WriteInteger(kSection, "Level0", 8);
    ini.WriteString(kSection, "Name0", "Ann");
  });
  FakeWindowOptions window;
  window.alphaBlend = true;
  window.alphaBlendValue = 120;
  window.bossMode = true;
  window.alignment = MoveCountAlignment::Right;
  SaveSettings(settings(), window);
  // New keys follow the existing ones, and flags are stored as 1.
  EXPECT_EQ(ReadBytes(settings()),
            Xor("[Vaxtorin]\r\nLevel0=8\r\nName0=Ann\r\nAlpha=1\r\nAlphaBlend=120\r\njoshi=1\r\nStatus=2\r\n"));

  // And the settings survive a later best-score write.
  WithScrambledFile(settings(), [](IniFile& ini) { ini.WriteInteger(kSection, "Level0", 7); });
  FakeWindowOptions restored;
  LoadSettings(settings(), restored);
  EXPECT_EQ(restored.values(), std::tuple(true, 120, true, MoveCountAlignment::Right));
}

TEST_F(SettingsTest, AnUnwritableProgramFolderGivesTheWriteError) {
  const std::string folder = Path("program");
  std::filesystem::create_directory(folder);
  ::chmod(folder.c_str(), 0555);
  // Root ignores the folder's 0555 mode, so the save must run without those rights to fail.
  const std::string error = ErrorWithoutRootRights([&] { SaveSettings(folder + "/Settings.ini", FakeWindowOptions{}); });
  EXPECT_EQ(error, folder + "/Settings.ini に書き込めません");
  EXPECT_FALSE(Exists(folder + "/Settings.ini"));
}

}  // namespace
}  // namespace vaxtorin
