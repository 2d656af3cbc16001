// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Vaxtorin Team
// Ctrl+K and the administrator login, on fakes, with the real password check.
#include <gtest/gtest.h>

#include "app/form_fixture.h"
#include "storage/admin_password.h"
#include "storage/storage_fixture.h"

namespace vaxtorin {
namespace {

using namespace vaxtorin::testing;

class AdministratorLoginTest : public StorageTest {
 protected:
  void SetUp() override {
    StorageTest::SetUp();
    f = std::make_unique<FormFixture>(dir_ + "/");
  }
  std::unique_ptr<FormFixture> f;
};

TEST_F(AdministratorLoginTest, OnlyCtrlWithKAsksForThePassword) {
  const std::pair<KeyPress, bool> cases[] = {
      {{'K', true, false, "\x0b"}, true},  // Ctrl+K, and Ctrl+Shift+K: Shift is not looked at
      {{'K', true, true, ""}, true},        // Ctrl+Alt+K: nor is Alt
      {{'K', false, false, "k"}, false},
      {{'K', false, false, "K"}, false},
      {{'K', false, true, "k"}, false},
      {{'J', true, false, "\x0a"}, false},
      {{kKeyControl, true, false, ""}, false},
  };
  for (const auto& [press, asks] : cases) {
    f->login.asked.clear();
    f->form.FormKeyDown(press);
    EXPECT_EQ(f->login.asked.size(), asks ? 1U : 0U) << press.key << " ctrl " << press.ctrl;
  }
  ASSERT_EQ(f->login.asked.size(), 0U);
  f->form.FormKeyDown({'K', true, false, ""});
  EXPECT_EQ(f->login.asked, std::vector<std::string>{"Control Window for Administrator / Login Password"});
}

TEST_F(AdministratorLoginTest, OnlyTheExactPasswordShowsTheWindowAndNothingElseSaysAWord) {
  const std::pair<std::optional<std::string>, int> cases[] = {
      {"quorbetz", 1}, {"Quorbetz", 1}, {"quorbetz ", 1}, {"", 1}, {std::nullopt, 1}, {"quorbetz", 2}};
  for (const auto& [typed, shownAfter] : cases) {
    f->login.typed = typed;
    f->form.FormKeyDown({'K', true, false, ""});
    EXPECT_EQ(f->administrator.shownInFront, shownAfter) << (typed ? *typed : "(Cancel)");
  }
  // Nothing was written, and no message came.
  EXPECT_FALSE(Exists(Path("Settings.ini")));
  EXPECT_TRUE(f->window.questions.empty());
}

}  // namespace
}  // namespace vaxtorin
