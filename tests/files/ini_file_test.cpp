// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Vaxtorin Team
// The INI reader/writer: reading rules, writing rules, text encoding and long lines.
#include "files/ini_file.h"
#include "files/ini_section.h"
#include "files/ini_syntax.h"
#include "files/line_search.h"
#include "files/scramble.h"

#include <climits>
#include <cstdlib>
#include <vector>

#include "files/counting_text.h"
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
  // In the scrambled bytes, as a file's reader looks before it unscrambles them.
  ways.emplace_back("scrambled", +[](std::string_view bytes, const LineStarts& starts) {
    std::string scrambled(bytes);
    ScrambleBytes(scrambled.data(), scrambled.size());
    return FindLineFeedBeforeMasked(scrambled, starts, kScrambleMask);
  });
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

// The INI texts of the table, each with keys of a section and what they read as (raw cp932; nothing
// for a key that is not there), read every way: key by key (a pass for each key), in one pass, by
// the reader/writer with and without the keys named first, and by a conditional write's one pass.
// Every way gives the table's answers, byte for byte, with the text read in blocks of every size
// from one byte up.
TEST(IniFileOnePass, EveryWayOfReadingGivesTheSameAnswersAsKeyByKey) {
  using Answers = std::vector<std::pair<std::string, std::optional<std::string>>>;
  struct Case {
    const char* what;
    std::optional<std::string> text;
    const char* section;
    Answers answers;
  };
  const std::string longName(10000, 'k');
  const Case cases[] = {
      {"plain keys", "[Vaxtorin]\r\na=1\r\nb=2\r\n", "Vaxtorin", {{"a", "1"}, {"b", "2"}, {"c", std::nullopt}}},
      {"duplicate keys: the first counts", "[Vaxtorin]\r\ndup=1\r\nDUP=2\r\nx=3\r\ndup=4\r\n", "Vaxtorin",
       {{"dup", "1"}, {"Dup", "1"}, {"x", "3"}}},
      {"duplicate sections: the first counts", "[Vaxtorin]\r\na=1\r\n[Other]\r\nb=5\r\n[vaxtorin]\r\nb=2\r\na=9\r\n",
       "Vaxtorin", {{"a", "1"}, {"b", std::nullopt}}},
      {"the section between two others", "[Vaxtorin]\r\na=1\r\n[Other]\r\nb=5\r\n[vaxtorin]\r\nb=2\r\n", "other",
       {{"b", "5"}, {"a", std::nullopt}}},
      {"a missing section", "[Other]\r\na=1\r\n", "Vaxtorin", {{"a", std::nullopt}}},
      {"no file", std::nullopt, "Vaxtorin", {{"a", std::nullopt}, {"b", std::nullopt}}},
      {"an empty file", "", "Vaxtorin", {{"a", std::nullopt}}},
      {"blanks, tabs and case", "  [ VAXTORIN ]  \r\n\t A \t=  x y \r\n  b=2", "Vaxtorin", {{"a", "x y"}, {"B", "2"}}},
      {"keys before any header", "a=0\r\nb=0\r\n[Vaxtorin]\r\na=1", "Vaxtorin", {{"a", "1"}, {"b", std::nullopt}}},
      {"a name ending in another", "[Vaxtorin]\r\nxa=1\r\n a=2\r\nab=3\r\n", "Vaxtorin",
       {{"a", "2"}, {"xa", "1"}, {"ab", "3"}, {"b", std::nullopt}}},
      {"a line past what is kept", "[Vaxtorin]\r\n" + longName + "=1\r\na=2\n", "Vaxtorin",
       {{"a", "2"}, {longName, std::nullopt}}},
      {"a value cut at 2047 bytes", "[Vaxtorin]\r\na=" + std::string(3000, 'x') + "\r\nb=1", "Vaxtorin",
       {{"a", std::string(2047, 'x')}, {"b", "1"}}},
      {"an empty name", "[Vaxtorin]\r\n=e\r\nb=1\r\n", "Vaxtorin", {{"", "e"}, {"b", "1"}}},
      {"a lone CR is no line end", "[Vaxtorin]\r\na=1\rb=2\r\nc=3\r", "Vaxtorin",
       {{"a", "1\rb=2"}, {"b", std::nullopt}, {"c", "3"}}},
      {"brackets in a value and a header without its end", "[Vaxtorin\r\na=[x]\r\n[Other]=1\r\n", "Vaxtorin",
       {{"a", "[x]"}, {"[other]", std::nullopt}}},
      {"cp932 names and values", "[Vaxtorin]\r\n\x96\xBC=\x82\xA0\r\n", "Vaxtorin", {{"\x96\xBC", "\x82\xA0"}}},
  };
  for (const Case& c : cases) {
    std::vector<std::string> keys;
    for (const auto& answer : c.answers) keys.push_back(answer.first);
    for (std::size_t block : {std::size_t{1}, std::size_t{2}, std::size_t{5}, std::size_t{4096}, std::size_t{1} << 18}) {
      const std::string where = std::string(c.what) + ", blocks of " + std::to_string(block);
      MemoryText memory(c.text, block);
      // Key by key, and in one pass.
      std::vector<std::optional<std::string>> keyByKey;
      for (const std::string& key : keys) {
        const std::unique_ptr<ByteSource> text = memory.Read();
        keyByKey.push_back(text ? FindValue(*text, c.section, key) : std::nullopt);
      }
      const std::unique_ptr<ByteSource> text = memory.Read();
      const std::vector<std::optional<std::string>> together =
          text ? FindValues(*text, c.section, keys) : std::vector<std::optional<std::string>>(keys.size());
      for (std::size_t i = 0; i < keys.size(); ++i) {
        EXPECT_EQ(keyByKey[i], c.answers[i].second) << where << ", key by key: " << keys[i];
        EXPECT_EQ(together[i], c.answers[i].second) << where << ", one pass: " << keys[i];
      }
      // The reader/writer, with the keys named first (one pass for all) and without.
      CountingText named(c.text, block), unnamed(c.text, block);
      IniFile first(named), one(unnamed);
      first.ReadTogether(c.section, keys);
      for (std::size_t i = 0; i < keys.size(); ++i) {
        const std::optional<std::string>& answer = c.answers[i].second;
        const std::string expected = answer ? Cp932ToUtf8(*answer) : "\x01";
        EXPECT_EQ(first.ReadString(c.section, Cp932ToUtf8(keys[i]), "\x01"), expected) << where << ", named: " << keys[i];
        EXPECT_EQ(one.ReadString(c.section, Cp932ToUtf8(keys[i]), "\x01"), expected) << where << ", one at a time: " << keys[i];
      }
      EXPECT_EQ(named.passes(), 1) << where;
      EXPECT_LE(named.bytesRead(), c.text.value_or("").size()) << where;
      // A write kept only on a condition reads the condition's key in the one pass that writes.
      for (std::size_t i = 0; i < keys.size(); ++i) {
        CountingText written(c.text, block);
        IniFile ini(written);
        std::optional<std::int32_t> seen;
        ini.WriteInteger(c.section, "zz", 1);
        ini.KeepWritesOnlyIf(Cp932ToUtf8(keys[i]), -12345, [&seen](std::int32_t stored) {
          seen = stored;
          return false;
        });
        ini.Flush();
        const std::optional<std::string>& answer = c.answers[i].second;
        EXPECT_EQ(seen, answer ? ParseIniInteger(*answer).value_or(-12345) : -12345) << where << ", condition: " << keys[i];
        EXPECT_EQ(written.text(), c.text) << where << ": a write its condition refuses leaves the text";
        EXPECT_LE(written.passes(), 1) << where;
        EXPECT_LE(written.bytesRead(), c.text.value_or("").size()) << where;
      }
    }
  }
}

// An access that names its keys reads them all in one pass, however many keys the section holds;
// a key it did not name costs one more pass, and a write one more after it.
TEST(IniFileOnePass, NamedKeysAreReadInOnePassOfALargeSection) {
  std::string plain = "[Vaxtorin]\r\n";
  for (int i = 0; i < 100000; ++i) plain.append("Filler").append(std::to_string(i)).append("=x\r\n");
  plain.append("Block1=0\r\nte=12\r\nGameMode=3\r\nBlock1=1\r\n[Other]\r\nte=5\r\n");
  CountingText text(plain);
  IniFile ini(text);
  ini.ReadTogether("Vaxtorin", {"Block1", "Block2", "te", "GameMode"});
  EXPECT_FALSE(ini.ReadBool("Vaxtorin", "Block1", true));
  EXPECT_TRUE(ini.ReadBool("Vaxtorin", "Block2", true));
  EXPECT_EQ(ini.ReadInteger("Vaxtorin", "te", 0), 12);
  EXPECT_EQ(ini.ReadInteger("Vaxtorin", "GameMode", 7), 3);
  EXPECT_EQ(text.passes(), 1);
  EXPECT_EQ(text.bytesRead(), plain.size());  // Block2 is missing: the pass reads to the section's end and past it
  EXPECT_EQ(ini.ReadInteger("Vaxtorin", "Filler99999", -1), -1);
  EXPECT_EQ(ini.ReadInteger("Vaxtorin", "te", 0), 12);
  EXPECT_EQ(text.passes(), 2);
  ini.WriteInteger("Vaxtorin", "te", 13);
  EXPECT_EQ(ini.ReadInteger("Vaxtorin", "te", 0), 13);
  EXPECT_EQ(ini.ReadInteger("Vaxtorin", "GameMode", 7), 3);
  EXPECT_EQ(text.passes(), 4);  // the write's, then one read for every key
}

// Keys whose lines start at and around the edges of the reader's blocks of a file on disk, behind
// lines the reader passes over in their scrambled bytes.
TEST_F(IniFileTest, KeysAtTheEdgesOfTheReadersBlocksReadInOnePass) {
  for (std::size_t start : {65535U, 65536U, 65537U, 131072U}) {
    std::string plain = "[Vaxtorin]\r\n";
    while (plain.size() + 200 < start) plain += "Filler=" + std::string(90, 'x') + "\r\n";
    plain += "F=" + std::string(start - plain.size() - 3, 'y') + "\n";
    ASSERT_EQ(plain.size(), start);
    plain += "Block1=0\r\nFiller=1\r\nte=5\r\n";
    WritePlain(Path("b.vxt"), plain);
    IniFile ini(Path("b.vxt"));
    ini.ReadTogether("Vaxtorin", {"Block1", "te", "GameMode"});
    EXPECT_EQ(ini.ReadInteger("Vaxtorin", "Block1", 1), 0) << start;
    EXPECT_EQ(ini.ReadInteger("Vaxtorin", "te", 0), 5) << start;
    EXPECT_EQ(ini.ReadInteger("Vaxtorin", "GameMode", 7), 7) << start;
    EXPECT_EQ(ini.ReadInteger("Vaxtorin", "F", 7), 7) << start;  // a key of its own pass, not named first
  }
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
