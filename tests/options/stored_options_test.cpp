// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Vaxtorin Team
// The window options in the settings file: each read by its rule, all four written, and the file
// shared with the best scores.
#include "options/stored_options.h"

#include "files/with_scrambled_file.h"
#include "files/counting_text.h"
#include "files/file_fixture.h"
#include "files/file_keys.h"

namespace vaxtorin {

// Checks how the four window options are read from and written to a settings file, by comparing
// whole OptionsModel values and the file's exact plain text. Reading must fill in defaults and
// leave the file alone; writing must keep the best-score keys that share the section. This printer
// gives failed comparisons readable values: it stands in OptionsModel's own namespace, outside the
// unnamed one, so that GoogleTest finds it by argument-dependent lookup. The level is cast to int
// because a std::uint8_t would print as a character.
void PrintTo(const OptionsModel& o, std::ostream* out) {
  *out << "{alphaBlend " << o.alphaBlend << ", alphaBlendValue " << int{o.alphaBlendValue} << ", bossMode " << o.bossMode
       << ", moveCount " << static_cast<int>(o.moveCount) << "}";
}

namespace {

using namespace vaxtorin::testing;

// The window options as a settings file without their keys reads them.
constexpr OptionsModel kStoredDefaults{
    .alphaBlend = false, .alphaBlendValue = 255, .bossMode = false, .moveCount = MoveCountAlignment::Left};

// The stored defaults with one value changed.
template <typename T>
constexpr OptionsModel With(T OptionsModel::*member, T value) {
  // T is deduced from both arguments and must agree, which is why callers pass std::uint8_t{44}: a
  // plain 44 would deduce int and not compile.
  OptionsModel options = kStoredDefaults;
  options.*member = value;
  return options;
}

class StoredOptionsTest : public StorageTest {
 protected:
  std::string settings() const { return Path("Settings.ini"); }
  OptionsModel LoadFrom(const std::string& plainText) {
    WritePlain(settings(), plainText);
    return ReadStoredOptions(settings());
  }
};

TEST_F(StoredOptionsTest, FirstRunTakesTheStoredDefaultsAndCreatesNoFile) {
  EXPECT_EQ(ReadStoredOptions(settings()), kStoredDefaults);
  // Keeps the comparison above meaningful: were the two equal, a reader that merely returned a
  // default-constructed model would pass too.
  EXPECT_FALSE(kStoredDefaults == OptionsModel{}) << "the window's laid-out values are not the stored defaults";
  EXPECT_FALSE(Exists(settings()));
}

TEST_F(StoredOptionsTest, EachStoredValueIsReadByItsRule) {
  using enum MoveCountAlignment;
  constexpr auto kPlace = &OptionsModel::moveCount;
  constexpr auto kLevel = &OptionsModel::alphaBlendValue;
  // Only the two switches differ from the defaults; the level stays 255 and the place Left.
  OptionsModel bothOn = kStoredDefaults;
  bothOn.alphaBlend = bothOn.bossMode = true;
  struct Case {
    const char* lines;
    OptionsModel expected;
  };
  // Status 0 is Left, 1 is Centre and other numbers are Right, while text that is no number falls
  // back to Left. The level keeps its low byte: 300 - 256 = 44, and -1 becomes 255. "$80" is
  // hexadecimal, 128. A switch is on for a nonzero number, so 5 and -2 both turn it on.
  const Case cases[] = {
      {"Status=2", With(kPlace, Right)},         {"Status=3", With(kPlace, Right)},
      {"Status=-1", With(kPlace, Right)},        {"Status=1", With(kPlace, Centre)},
      {"Status=0", With(kPlace, Left)},          {"Other=1", kStoredDefaults},
      {"Status=abc", With(kPlace, Left)},        {"AlphaBlend=300", With(kLevel, std::uint8_t{44})},
      {"AlphaBlend=-1", With(kLevel, std::uint8_t{255})}, {"AlphaBlend=x", With(kLevel, std::uint8_t{255})},
      {"AlphaBlend=3", With(kLevel, std::uint8_t{3})},    {"AlphaBlend=$80", With(kLevel, std::uint8_t{128})},
      {"Alpha=5\r\njoshi=-2", bothOn},            {"Alpha=0\r\njoshi=x", kStoredDefaults},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(LoadFrom(std::string("[Vaxtorin]\r\n") + c.lines + "\r\n"), c.expected) << c.lines;
    EXPECT_EQ(ReadPlain(settings()), std::string("[Vaxtorin]\r\n") + c.lines + "\r\n") << "reading wrote";
  }
}

TEST_F(StoredOptionsTest, AllFourAreWrittenInOrderAndTheBestScoresSurvive) {
  // The scores go in first, so the write below meets a section that already has keys.
  WithScrambledFile(settings(), [](IniFile& ini) {
    ini.WriteInteger(kSection, "Level0", 8);
    ini.WriteString(kSection, "Name0", "Ann");
  });
  const OptionsModel stored{
      .alphaBlend = true, .alphaBlendValue = 120, .bossMode = true, .moveCount = MoveCountAlignment::Right};
  WriteStoredOptions(settings(), stored);
  EXPECT_EQ(ReadPlain(settings()), "[Vaxtorin]\r\nLevel0=8\r\nName0=Ann\r\nAlpha=1\r\nAlphaBlend=120\r\njoshi=1\r\nStatus=2\r\n");

  // And the settings survive a later best-score write.
  WithScrambledFile(settings(), [](IniFile& ini) { ini.WriteInteger(kSection, "Level0", 7); });
  EXPECT_EQ(ReadStoredOptions(settings()), stored);
}

TEST_F(StoredOptionsTest, AnUnwritableFolderGivesTheWriteError) {
  const std::string folder = Path("program");
  std::filesystem::create_directory(folder);
  ::chmod(folder.c_str(), 0555);
  // Mode 0555 does not stop root from creating files, so the write has to run without root's
  // rights to fail.
  const std::string error = ErrorWithoutRootRights([&] { WriteStoredOptions(folder + "/Settings.ini", OptionsModel{}); });
  EXPECT_EQ(error, folder + "/Settings.ini に書き込めません");
  EXPECT_FALSE(Exists(folder + "/Settings.ini"));
}

// Start-up reads the four keys in one pass over the file, wherever they stand in a large one.
TEST_F(StoredOptionsTest, TheFourKeysAreReadInOnePassOfTheFile) {
  // The growing size makes each filler key unique: the header is 12 characters, giving Filler12,
  // and that line adds 111, giving Filler123. The four options come last, past 1 MiB, so finding
  // them takes reading the whole text.
  std::string plain = "[Vaxtorin]\r\n";
  while (plain.size() < (1 << 20)) plain += "Filler" + std::to_string(plain.size()) + "=" + std::string(100, 'x') + "\r\n";
  plain += "Alpha=1\r\nAlphaBlend=9\r\njoshi=1\r\nStatus=2\r\n";
  WritePlain(settings(), plain);
  // Sampled after the file is prepared, so that work stays out of the difference.
  const std::optional<long long> before = BytesReadByProcess();
  if (!before) GTEST_SKIP() << "the kernel tells no bytes read (/proc/self/io)";
  const OptionsModel read = ReadStoredOptions(settings());
  const long long bytes = *BytesReadByProcess() - *before;
  EXPECT_EQ(read, (OptionsModel{.alphaBlend = true, .alphaBlendValue = 9, .bossMode = true,
                                .moveCount = MoveCountAlignment::Right}));
  // The lower bound shows that the counter really saw the file being read; without it, a count of
  // nothing would pass the upper bound. One pass per key would cost about 4 MiB, far beyond the 64
  // KiB allowed on top.
  EXPECT_GE(bytes, static_cast<long long>(plain.size()));
  EXPECT_LT(bytes, static_cast<long long>(plain.size()) + (1 << 16)) << "one pass, and a little of /proc";
}

}  // namespace
}  // namespace vaxtorin
