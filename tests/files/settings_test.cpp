// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Vaxtorin Team
// The settings file: each option read by its rule, all four written, and the file shared with the
// best scores.
#include "files/settings.h"

#include "files/with_scrambled_file.h"
#include "files/file_fixture.h"
#include "files/file_keys.h"

namespace vaxtorin {

// Drives LoadSettings and SaveSettings through a Settings.ini on disk and compares whole Settings
// values or whole file texts. The cases are plain ini lines, which the fixture's helpers turn into
// the scrambled file and back. Loading must leave the file as it found it, and saving must keep
// keys that belong to the best scores. PrintTo sits in the namespace of Settings so that
// GoogleTest finds it by argument-dependent lookup, and it prints alphaBlend as int because a
// stream would show an 8-bit value as a character.
void PrintTo(const Settings& s, std::ostream* out) {
  *out << "{alpha " << s.alpha << ", alphaBlend " << int{s.alphaBlend} << ", joshi " << s.joshi << ", status " << s.status
       << "}";
}

namespace {

using namespace vaxtorin::testing;

class SettingsTest : public StorageTest {
 protected:
  std::string settings() const { return Path("Settings.ini"); }
  Settings LoadFrom(const std::string& plainText) {
    WritePlain(settings(), plainText);
    return LoadSettings(settings());
  }
};

TEST_F(SettingsTest, FirstRunTakesTheDefaultsAndCreatesNoFile) {
  EXPECT_EQ(LoadSettings(settings()), (Settings{.alpha = false, .alphaBlend = 255, .joshi = false, .status = 0}));
  EXPECT_FALSE(Exists(settings()));
}

TEST_F(SettingsTest, EachStoredValueIsReadByItsRule) {
  struct Case {
    const char* lines;
    Settings expected;
  };
  // AlphaBlend wraps to 8 bits: 300 - 256 = 44, and -1 becomes 255. Status does not wrap: 3 and -1
  // both give 2. Text that is no number falls back to the option's default, and any number but 0
  // tested here turns a switch on, even -2.
  const Case cases[] = {
      {"Status=2", {.status = 2}},         {"Status=3", {.status = 2}},     {"Status=-1", {.status = 2}},
      {"Status=1", {.status = 1}},         {"Status=0", {.status = 0}},     {"Other=1", {.status = 0}},
      {"Status=abc", {.status = 0}},       {"AlphaBlend=300", {.alphaBlend = 44}}, {"AlphaBlend=-1", {.alphaBlend = 255}},
      {"AlphaBlend=x", {.alphaBlend = 255}}, {"AlphaBlend=3", {.alphaBlend = 3}}, {"AlphaBlend=$80", {.alphaBlend = 128}},
      {"Alpha=5\r\njoshi=-2", {.alpha = true, .joshi = true}}, {"Alpha=0\r\njoshi=x", {.alpha = false, .joshi = false}},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(LoadFrom(std::string("[Vaxtorin]\r\n") + c.lines + "\r\n"), c.expected) << c.lines;
    // A load that wrote its corrected value back, such as 2 for Status=3, would fail here.
    EXPECT_EQ(ReadPlain(settings()), std::string("[Vaxtorin]\r\n") + c.lines + "\r\n") << "reading wrote";
  }
}

TEST_F(SettingsTest, AllFourAreWrittenInOrderAndTheBestScoresSurvive) {
  WithScrambledFile(settings(), [](IniFile& ini) {
    ini.WriteInteger(kSection, "Level0", 8);
    ini.WriteString(kSection, "Name0", "Ann");
  });
  const Settings stored{.alpha = true, .alphaBlend = 120, .joshi = true, .status = 2};
  SaveSettings(settings(), stored);
  // Keys already in the file keep their place, and the new ones follow them in the same section.
  EXPECT_EQ(ReadPlain(settings()), "[Vaxtorin]\r\nLevel0=8\r\nName0=Ann\r\nAlpha=1\r\nAlphaBlend=120\r\njoshi=1\r\nStatus=2\r\n");

  // And the settings survive a later best-score write.
  WithScrambledFile(settings(), [](IniFile& ini) { ini.WriteInteger(kSection, "Level0", 7); });
  EXPECT_EQ(LoadSettings(settings()), stored);
}

TEST_F(SettingsTest, AnUnwritableFolderGivesTheWriteError) {
  const std::string folder = Path("program");
  std::filesystem::create_directory(folder);
  ::chmod(folder.c_str(), 0555);
  // Root ignores the folder's 0555 mode, so the save has to run without root's rights to fail at
  // all.
  const std::string error = ErrorWithoutRootRights([&] { SaveSettings(folder + "/Settings.ini", Settings{}); });
  EXPECT_EQ(error, folder + "/Settings.ini に書き込めません");
  EXPECT_FALSE(Exists(folder + "/Settings.ini"));
}

}  // namespace
}  // namespace vaxtorin
