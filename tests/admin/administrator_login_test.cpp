// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Vaxtorin Team
// Ctrl+K and the administrator login, on fakes, with the real password check (whose every case
// the hash's own tests hold).
#include "admin/administrator.h"

#include <gtest/gtest.h>

#include <ostream>

#include "fakes.h"
#include "files/file_fixture.h"

namespace vaxtorin {
namespace {

using namespace vaxtorin::testing;

// Drives the login through fakes: a test sets the answer in `question.typed`, sends a key press to
// KeyDown, then reads `question.asked` for the titles asked and `window.shownInFront` for how
// often the window came. The password check itself is real and looks at Settings.ini in the test's
// own folder.
class AdministratorLoginTest : public StorageTest {
 protected:
  void SetUp() override {
    StorageTest::SetUp();
    login = std::make_unique<AdministratorLogin>(Located(Path("Settings.ini")), question, madeWindow);
  }
  FakePasswordQuestion question;
  FakeAdministratorWindow window;
  // Wraps `window`, so it has to be declared after it. `login` comes last and is therefore
  // destroyed before the fakes it was given.
  OnFirstUse<AdministratorWindow> madeWindow{window};
  std::unique_ptr<AdministratorLogin> login;
};

struct KeyCase {
  const char* name;
  KeyPress press;
  bool asks;
  // GoogleTest finds this by argument lookup and prints a failing row by its name instead of its
  // raw bytes.
  friend void PrintTo(const KeyCase& c, std::ostream* out) { *out << c.name; }
};

class AdministratorKeyTest : public AdministratorLoginTest, public ::testing::WithParamInterface<KeyCase> {};

TEST_P(AdministratorKeyTest, OnlyCtrlWithKAsksForThePassword) {
  login->KeyDown(GetParam().press);
  // The whole list is compared, so a second question or another title fails as well.
  EXPECT_EQ(question.asked, GetParam().asks ? std::vector<std::string>{"Control Window for Administrator / Login Password"}
                                            : std::vector<std::string>{});
  EXPECT_EQ(window.shownInFront, 0);  // Cancel
}

// A press is key, Ctrl, Alt and text. The Ctrl+K rows differ in text ("\x0b" or empty) yet all
// ask, so the text does not decide. The names become parts of test names, so they must be unique
// and without spaces.
INSTANTIATE_TEST_SUITE_P(Keys, AdministratorKeyTest,
                         ::testing::Values(KeyCase{"CtrlK", {'K', true, false, "\x0b"}, true},
                                           // Shift is not looked at, nor is Alt.
                                           KeyCase{"CtrlShiftK", {'K', true, false, ""}, true},
                                           KeyCase{"CtrlAltK", {'K', true, true, ""}, true},
                                           KeyCase{"k", {'K', false, false, "k"}, false},
                                           KeyCase{"ShiftK", {'K', false, false, "K"}, false},
                                           KeyCase{"AltK", {'K', false, true, "k"}, false},
                                           KeyCase{"CtrlJ", {'J', true, false, "\x0a"}, false},
                                           KeyCase{"CtrlAlone", {kKeyControl, true, false, ""}, false}),
                         [](const ::testing::TestParamInfo<KeyCase>& row) { return row.param.name; });

TEST_F(AdministratorLoginTest, TheRightPasswordShowsTheWindowAndAWrongOneNothingAndNeitherWrites) {
  question.typed = "Quorbetz";
  login->KeyDown({'K', true, false, ""});
  EXPECT_EQ(window.shownInFront, 0);
  question.typed = "quorbetz";  // the default password
  login->KeyDown({'K', true, false, ""});
  EXPECT_EQ(window.shownInFront, 1);
  // Both presses asked: a refused password does not block the next try.
  EXPECT_EQ(question.asked.size(), 2U);
  EXPECT_FALSE(Exists(Path("Settings.ini")));
}

}  // namespace
}  // namespace vaxtorin
