// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Vaxtorin Team
// Which language the help and the screen reader's words take, by the desktop's first language.
#include "base/desktop_language.h"

#include <gtest/gtest.h>

namespace vaxtorin {
namespace {

// Checks the choice between the game's own Japanese and the translation, and the help page that
// goes with each. Only the first entry of the language list decides; an empty list, an empty
// entry, C and POSIX count as Japanese.
TEST(DesktopSpeaksJapanese, JapaneseAndNoLanguageKeepTheGamesOwnAnyOtherIsTranslated) {
  struct Case {
    const char* name;
    std::vector<std::string> uiLanguages;
    bool japanese;
  };
  // The language code has to be exactly "ja", alone or before a "-" or "_". A bare prefix test
  // would take "jam" for Japanese.
  const Case cases[] = {
      {"ja_JP.UTF-8", {"ja-JP", "ja-Jpan-JP", "ja"}, true},
      {"plain ja", {"ja"}, true},
      {"an underscore form", {"ja_JP"}, true},
      {"C and C.UTF-8", {"C"}, true},
      {"POSIX", {"POSIX"}, true},
      {"nothing at all", {}, true},
      {"an empty first entry", {""}, true},
      {"en_US.UTF-8", {"en-US", "en-Latn-US", "en"}, false},
      {"de_DE.UTF-8", {"de-DE", "de-Latn-DE", "de"}, false},
      {"English first, Japanese second (LANGUAGE=en:ja)", {"en", "ja"}, false},
      {"Japanese first, English second (LANGUAGE=ja:en)", {"ja", "en-US"}, true},
      {"Jamaican Creole is not Japanese", {"jam"}, false},
      {"Javanese is not Japanese", {"jv-ID"}, false},
  };
  // Japanese further down the list changes nothing: {"en", "ja"} is translated, {"ja", "en-US"} is
  // not.
  for (const Case& c : cases) {
    EXPECT_EQ(DesktopSpeaksJapanese(c.uiLanguages), c.japanese) << c.name;
  }
}

TEST(HelpPageName, OneJapanesePageAndOneEnglish) {
  EXPECT_EQ(HelpPageName(true), "help.html");
  EXPECT_EQ(HelpPageName(false), "help.en.html");
}

}  // namespace
}  // namespace vaxtorin
