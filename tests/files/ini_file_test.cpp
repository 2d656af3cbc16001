// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Vaxtorin Team
// The INI reader/writer: reading rules, writing rules, text encoding and long lines.
#include "files/ini_file.h"
#include "files/ini_syntax.h"
#include "files/line_search.h"

#include <climits>
#include <cstdlib>
#include <vector>

#include "files/file_fixture.h"

namespace vaxtorin {
namespace {

using namespace vaxtorin::testing;

TEST(ParseIniInteger, ReadsDecimalAndHexadecimalWithin32Bits) {
  const std::pair<const char*, std::optional<std::int32_t>> cases[] = {
      {"0", 0},           {"+7", 7},          {"-0", 0},         {"-5", -5},
      {"$1F", 31},        {"0x1F", 31},       {"0X1f", 31},      {"$FFFFFFFF", -1},
      {"2147483647", INT_MAX}, {"-2147483648", INT_MIN}, {"2147483648", std::nullopt}, {"$100000000", std::nullopt},
      {"", std::nullopt}, {"abc", std::nullopt}, {"12abc", std::nullopt}, {"1 2", std::nullopt},
      {"$", std::nullopt}, {"0x", std::nullopt}, {"+", std::nullopt}, {"1.5", std::nullopt}};
  for (const auto& [text, expected] : cases) EXPECT_EQ(ParseIniInteger(text), expected) << '"' << text << '"';
}

// Every way of finding the LF before a line worth a look, on every LF position in every length up to
// three 32-byte rounds and a tail, with each byte that may follow it, and behind an earlier LF that
// does not count: each way finds the same as what the rule says, for sets of starts of every size
// the search treats apart.
TEST(FindLineFeedBefore, EveryWayFindsTheRulesAnswerAtEveryPositionAndLength) {
  std::vector<std::pair<const char*, std::size_t (*)(std::string_view, const LineStarts&)>> ways = {
      {"plain", FindLineFeedBeforePlain}, {"chosen", FindLineFeedBefore}};
#ifdef __x86_64__
  if (ProcessorHasAvx2()) ways.emplace_back("avx2", FindLineFeedBeforeAvx2);
#endif
  constexpr std::size_t kNone = std::string_view::npos;
  // The header's starts, a merge's, and the ends of the vector search's sizes: one start, the most it
  // takes (16), and one more than it takes.
  const LineStarts merge("[ \t\r\nAaJjSs"), one("["), most("[ \t\r\nAaJjSsBbCcD"), tooMany("[ \t\r\nAaJjSsBbCcDd");
  int mismatches = 0;
  for (const LineStarts* starts : {&HeaderStarts(), &merge, &one, &most, &tooMany}) {
    const auto check = [&](const std::string& bytes, std::size_t expected, const std::string& what) {
      for (const auto& [name, find] : ways) {
        if (find(bytes, *starts) == expected) continue;
        if (++mismatches <= 20) ADD_FAILURE() << name << " on '" << starts->list() << "': " << what << ", length " << bytes.size();
      }
    };
    for (std::size_t length = 0; length <= 100; ++length) {
      for (std::size_t at = 0; at < length; ++at) {
        for (const char next : {'[', ' ', '\t', 'x', '\r', '\n', '\0', 'a', 'S'}) {
          std::string bytes(length, 'x');
          bytes[at] = '\n';
          if (at + 1 < length) bytes[at + 1] = next;
          // (A LF after it is followed by 'x' or by nothing: it starts nothing.)
          check(bytes, at + 1 < length && starts->contains(next) ? at : kNone,
                "LF at " + std::to_string(at) + " before byte " + std::to_string(next));
        }
        // An earlier LF before a line that starts with nothing of the set is passed over.
        for (std::size_t earlier = 0; earlier + 1 < at && at + 1 < length; ++earlier) {
          std::string bytes(length, 'x');
          bytes[earlier] = '\n';
          bytes[at] = '\n';
          bytes[at + 1] = '[';
          check(bytes, at, "LF at " + std::to_string(earlier) + " then at " + std::to_string(at) + " before '['");
        }
      }
    }
  }
  EXPECT_EQ(mismatches, 0);
  EXPECT_EQ(FindLineFeedBeforePlain("a\nb\n [x\n[y", HeaderStarts()), 3U);
  EXPECT_EQ(FindLineFeedBeforePlain("a\nb\n", HeaderStarts()), kNone);
}

// With VAXTORIN_TEST_PLAIN_LINE_SEARCH set (a test of its own in tests/CMakeLists.txt), every INI
// test runs on the way a processor without AVX2 takes.
const bool kPlainLineSearch = [] {
  const char* plain = std::getenv("VAXTORIN_TEST_PLAIN_LINE_SEARCH");
  UsePlainLineSearch(plain != nullptr && *plain != '\0');
  return true;
}();

class IniFileTest : public StorageTest {};

TEST_F(IniFileTest, AMissingFileSectionOrKeyGivesTheDefaultAndReadingCreatesNothing) {
  IniFile missing(Path("none.ini"));
  EXPECT_EQ(missing.ReadInteger("Vaxtorin", "Level0", 1000), 1000);
  EXPECT_EQ(missing.ReadString("Vaxtorin", "Name0", "名無しさん"), "名無しさん");
  EXPECT_TRUE(missing.ReadBool("Vaxtorin", "Alpha", true));
  EXPECT_FALSE(Exists(Path("none.ini")));

  WritePlain(Path("other.ini"), "[Other]\r\nLevel0=5\r\n");
  IniFile other(Path("other.ini"));
  EXPECT_EQ(other.ReadInteger("Vaxtorin", "Level0", 1000), 1000);
  EXPECT_EQ(other.ReadInteger("other", "level0", 1000), 5);  // names match without regard to case
}

TEST_F(IniFileTest, ValuesReadByTheRules) {
  WritePlain(Path("s.ini"),
             "[Vaxtorin]\r\nhex=$1F\r\n  spaced  =  42  \r\nbool5=5\r\nzero=0\r\nbad=x1\r\nempty=\r\n"
             "dup=1\r\ndup=2\r\n[Vaxtorin]\r\nlater=9\r\n");
  IniFile ini(Path("s.ini"));
  EXPECT_EQ(ini.ReadInteger("Vaxtorin", "hex", 0), 31);
  EXPECT_EQ(ini.ReadInteger("Vaxtorin", "spaced", 0), 42);
  EXPECT_TRUE(ini.ReadBool("Vaxtorin", "bool5", false));
  EXPECT_FALSE(ini.ReadBool("Vaxtorin", "zero", true));
  EXPECT_TRUE(ini.ReadBool("Vaxtorin", "bad", true));
  EXPECT_FALSE(ini.ReadBool("Vaxtorin", "bad", false));
  EXPECT_EQ(ini.ReadString("Vaxtorin", "empty", "default"), "");
  EXPECT_EQ(ini.ReadInteger("Vaxtorin", "dup", 0), 1);
  EXPECT_EQ(ini.ReadInteger("Vaxtorin", "later", 0), 0);  // only the first section of a name counts
}

TEST_F(IniFileTest, WritesCreateReplaceAddAndKeepEveryOtherByte) {
  const std::string file = Path("s.ini");
  IniFile ini(file);
  ini.WriteInteger("Vaxtorin", "Level0", 12);
  ini.Flush();
  EXPECT_EQ(ReadPlain(file), "[Vaxtorin]\r\nLevel0=12\r\n");

  WritePlain(file, "; a comment\n[First]\nKeep = this \n\n[Vaxtorin]\r\nLevel0=12\r\nOdd line\r\n\r\n[Last]\r\nx=1");
  IniFile again(file);
  again.WriteInteger("Vaxtorin", "level0", -3);
  again.WriteString("Vaxtorin", "Name0", "名無しさん");
  again.WriteBool("Last", "y", true);
  again.WriteBool("New", "z", false);
  again.Flush();
  EXPECT_EQ(ReadPlain(file),
            "; a comment\n[First]\nKeep = this \n\n[Vaxtorin]\r\nlevel0=-3\r\nOdd line\r\nName0=" +
                std::string("\x96\xBC\x96\xB3\x82\xB5\x82\xB3\x82\xF1") + "\r\n\r\n[Last]\r\nx=1\r\ny=1\r\n[New]\r\nz=0\r\n");
}

TEST_F(IniFileTest, AReadSeesEarlierWritesOfTheSameReaderWriter) {
  IniFile ini(Path("s.ini"));
  EXPECT_EQ(ini.ReadInteger("Vaxtorin", "Level3", 1000), 1000);
  ini.WriteInteger("Vaxtorin", "Level3", 17);
  EXPECT_EQ(ini.ReadInteger("Vaxtorin", "Level3", 1000), 17);
  ini.WriteString("Vaxtorin", "Name3", "ゲーマー");
  EXPECT_EQ(ini.ReadString("Vaxtorin", "Name3", ""), "ゲーマー");
}

TEST_F(IniFileTest, TextOutsideCp932IsWrittenAsQuestionMarksAndBadBytesReadAsReplacements) {
  IniFile ini(Path("s.ini"));
  ini.WriteString("Vaxtorin", "Name0", "A한😀B");
  ini.Flush();
  EXPECT_EQ(ReadPlain(Path("s.ini")), "[Vaxtorin]\r\nName0=A??B\r\n");

  WritePlain(Path("bad.ini"), "[Vaxtorin]\r\nName0=a\x81\x20z\xFF\r\n");
  EXPECT_EQ(IniFile(Path("bad.ini")).ReadString("Vaxtorin", "Name0", ""), "a\xEF\xBF\xBD z\xEF\xBF\xBD");
}

TEST_F(IniFileTest, StringsAreCutAt2047BytesOnACharacterBoundary) {
  const std::string ascii(2046, 'a');
  WritePlain(Path("s.ini"), "[Vaxtorin]\r\nlong=" + ascii + "\x82\xA0" + "tail\r\nshort=" + ascii + "b\r\n");
  IniFile ini(Path("s.ini"));
  EXPECT_EQ(ini.ReadString("Vaxtorin", "long", ""), ascii);
  EXPECT_EQ(ini.ReadString("Vaxtorin", "short", ""), ascii + "b");
}

TEST_F(IniFileTest, ALineLongerThanWhatIsKeptIsNoKeyAndPassesThroughAWriteWhole) {
  // Past the kept length, across more than one read block.
  const std::string longLine = std::string(300000, 'k') + "=1";
  const std::string plain = "[Vaxtorin]\r\n" + longLine + "\r\nafter=7\r\nlast=" + std::string(9000, 'v');
  WritePlain(Path("big.bin"), plain);
  IniFile ini(Path("big.bin"));
  EXPECT_EQ(ini.ReadInteger("Vaxtorin", std::string(300000, 'k'), -1), -1);
  EXPECT_EQ(ini.ReadInteger("Vaxtorin", "after", -1), 7);
  EXPECT_EQ(ini.ReadString("Vaxtorin", "last", "none"), std::string(2047, 'v'));
  ini.WriteInteger("Vaxtorin", "after", 8);
  ini.WriteInteger("Vaxtorin", "new", 1);
  ini.Flush();
  EXPECT_EQ(ReadPlain(Path("big.bin")),
            "[Vaxtorin]\r\n" + longLine + "\r\nafter=8\r\nlast=" + std::string(9000, 'v') + "\r\nnew=1\r\n");
}

TEST_F(IniFileTest, TheSectionIsFoundWhereverItsHeaderLineStartsAndTheRestPassesThroughAWrite) {
  // Headers at and around the edges of the reader's blocks, with and without blanks before them.
  for (std::size_t start : {131071U, 131072U, 131073U, 262144U}) {
    for (const std::string lead : {"", " \t"}) {
      std::string before;
      while (before.size() + 100 < start) before += std::string(97, 'x') + "[\r\n";
      before += std::string(start - before.size() - 1, 'z') + "\n";
      const std::string after = "[Other]\r\n" + std::string(300000, 'y') + "\r\n" + lead + "[Vaxtorin]\r\nk=9\r\n";
      WritePlain(Path("s.ini"), before + lead + "[Vaxtorin]\r\nk=1\r\n" + after);
      IniFile ini(Path("s.ini"));
      const std::string where = std::to_string(start) + " '" + lead + "'";
      EXPECT_EQ(ini.ReadInteger("Vaxtorin", "k", -1), 1) << where;
      ini.WriteInteger("Vaxtorin", "k", 3);
      ini.WriteInteger("Vaxtorin", "new", 4);
      ini.Flush();
      EXPECT_EQ(ReadPlain(Path("s.ini")), before + lead + "[Vaxtorin]\r\nk=3\r\nnew=4\r\n" + after) << where;
    }
  }
}

TEST_F(IniFileTest, ASectionOfMoreKeysThanTheReaderKeepsStillReadsEveryKey) {
  std::string plain = "[Vaxtorin]\r\n";
  for (int i = 0; i < 40000; ++i) {
    const std::string number = std::to_string(i);
    plain.append("K").append(number).append("=").append(number).append("\r\n");
  }
  WritePlain(Path("many.ini"), plain + "K7=duplicate\r\n");
  IniFile ini(Path("many.ini"));
  for (int i : {0, 7, 20000, 39999}) EXPECT_EQ(ini.ReadInteger("Vaxtorin", "K" + std::to_string(i), -1), i) << i;
  EXPECT_EQ(ini.ReadInteger("Vaxtorin", "K40000", -1), -1);
  EXPECT_EQ(ini.ReadInteger("Vaxtorin", "Missing", -1), -1);
}

// One rule for where a line ends, in reads and writes alike: a value reads the same before and
// after a write of another key, whatever the end of its line (a lone CR at the end of the file once
// read differently after a write).
TEST_F(IniFileTest, AValueReadsTheSameBeforeAndAfterAWriteOfAnotherKeyWhateverItsLineEnd) {
  struct Case {
    const char* last;   // the file's last line, after "[Vaxtorin]\r\n"
    const char* value;  // what "A" reads as
    const char* after;  // the file after "B=x" is written
  };
  const Case cases[] = {
      {"A=1", "1", "A=1\r\nB=x\r\n"},
      {"A=1\r", "1", "A=1\r\nB=x\r\n"},
      {"A=1\n", "1", "A=1\nB=x\r\n"},
      {"A=1\r\n", "1", "A=1\r\nB=x\r\n"},
      {"A=1\r\r", "1\r", "A=1\r\r\nB=x\r\n"},
      {"A=1\rB=2", "1\rB=2", "A=1\rB=2\r\nB=x\r\n"},
      {"A=1\rB=2\r", "1\rB=2", "A=1\rB=2\r\nB=x\r\n"},
  };
  for (const Case& c : cases) {
    for (const char* section : {"Vaxtorin", "Other"}) {
      WritePlain(Path("s.ini"), std::string("[Vaxtorin]\r\n") + c.last);
      IniFile ini(Path("s.ini"));
      EXPECT_EQ(ini.ReadString("Vaxtorin", "A", "none"), c.value) << c.last;
      ini.WriteString(section, "B", "x");
      EXPECT_EQ(ini.ReadString("Vaxtorin", "A", "none"), c.value) << c.last << ", then " << section;
      EXPECT_EQ(IniFile(Path("s.ini")).ReadString("Vaxtorin", "A", "none"), c.value) << c.last << ", then " << section;
      if (std::string(section) == "Vaxtorin") {
        EXPECT_EQ(ReadPlain(Path("s.ini")), std::string("[Vaxtorin]\r\n") + c.after);
      }
    }
  }
}

TEST_F(IniFileTest, AValueEndsAtItsFirstLineBreakSoItCannotForgeKeys) {
  IniFile ini(Path("s.ini"));
  ini.WriteString("Vaxtorin", "Name0", "Ann\r\nName5=Forged");
  ini.WriteString("Vaxtorin", "Name1", "Bob\nLevel1=1");
  ini.Flush();
  EXPECT_EQ(ReadPlain(Path("s.ini")), "[Vaxtorin]\r\nName0=Ann\r\nName1=Bob\r\n");
}

TEST_F(IniFileTest, WritesWaitForTheNextReadAndReachTheDiskAsOneReplacement) {
  WritePlain(Path("s.ini"), "[Vaxtorin]\r\na=1\r\n");
  IniFile ini(Path("s.ini"));
  ini.WriteInteger("Vaxtorin", "a", 2);
  ini.WriteInteger("Vaxtorin", "b", 3);
  ini.WriteInteger("Vaxtorin", "A", 4);  // the same key: written once
  EXPECT_EQ(ReadPlain(Path("s.ini")), "[Vaxtorin]\r\na=1\r\n");
  EXPECT_EQ(ini.ReadInteger("Vaxtorin", "b", 0), 3);
  EXPECT_EQ(ReadPlain(Path("s.ini")), "[Vaxtorin]\r\nA=4\r\nb=3\r\n");
}

TEST_F(IniFileTest, ARefusedWriteRaisesItsErrorWhenTheWritesGoToDisk) {
  const std::string folder = Path("readonly");
  std::filesystem::create_directory(folder);
  WritePlain(folder + "/s.ini", "[Vaxtorin]\r\nx=1\r\n");
  ::chmod(folder.c_str(), 0555);
  const std::string error = ErrorWithoutRootRights([&] {
    IniFile ini(folder + "/s.ini");
    ini.WriteInteger("Vaxtorin", "x", 2);
    ini.Flush();
  });
  EXPECT_EQ(error, folder + "/s.ini に書き込めません");
  EXPECT_EQ(ReadPlain(folder + "/s.ini"), "[Vaxtorin]\r\nx=1\r\n");
}

}  // namespace
}  // namespace vaxtorin
