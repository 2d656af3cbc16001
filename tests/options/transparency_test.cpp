// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Vaxtorin Team
// Transparency's rules: switching it, the slider's range, and the level kept while it is off.
#include "options/transparency.h"

#include <gtest/gtest.h>

#include "fakes.h"

namespace vaxtorin {
namespace {

using namespace vaxtorin::testing;

class TransparencyTest : public ::testing::Test {
 protected:
  TransparencyTest() {
    dialog.onShow = [this] { transparency.FormShow(); };
    dialog.onChange = [this](int position) { transparency.ToumeidoChange(position); };
  }
  FakeWindowOptions options;
  FakeTransparencyDialog dialog;
  Transparency transparency{options, dialog};
};

TEST_F(TransparencyTest, OnAndOffAreSetAsChosenAndTheLevelStaysWhileOff) {
  options.alphaBlendValue = 120;
  transparency.ClearClick();
  transparency.ClearClick();
  EXPECT_TRUE(options.alphaBlend);
  transparency.NonClearClick();
  transparency.NonClearClick();
  EXPECT_FALSE(options.alphaBlend);
  // The slider moved while off: the level is kept for the next "on".
  dialog.whileOpen = [this] { dialog.SetSliderPosition(60); };
  transparency.ClearValueClick();
  EXPECT_FALSE(options.alphaBlend);
  EXPECT_EQ(options.alphaBlendValue, 60);
  transparency.ClearClick();
  EXPECT_EQ(options.values(), std::tuple(true, 60, false, MoveCountAlignment::Right));
}

TEST_F(TransparencyTest, OpeningTheDialogPutsTheSliderAtTheLevelAndALevelBelowFiveBecomesFive) {
  struct Case {
    int stored;
    int slider;
    int level;
  };
  for (const Case& c : {Case{3, 5, 5}, Case{0, 5, 5}, Case{5, 5, 5}, Case{120, 120, 120}, Case{200, 200, 200},
                        Case{255, 255, 255}}) {
    options.alphaBlendValue = static_cast<std::uint8_t>(c.stored);
    dialog.position = 200;  // the first opening of a run: the slider as designed
    transparency.ClearValueClick();  // and closed without touching the slider
    EXPECT_EQ(dialog.position, c.slider) << c.stored;
    EXPECT_EQ(options.alphaBlendValue, c.level) << c.stored;
  }
}

TEST_F(TransparencyTest, EveryMoveOfTheSliderSetsTheLevelAtOnce) {
  std::vector<int> levels;
  dialog.whileOpen = [&] {
    for (int position : {254, 253, 5, 1, 300}) {
      dialog.SetSliderPosition(position);
      levels.push_back(options.alphaBlendValue);
    }
  };
  options.alphaBlendValue = 255;
  transparency.ClearValueClick();
  EXPECT_EQ(levels, (std::vector<int>{254, 253, 5, 5, 255}));
}

}  // namespace
}  // namespace vaxtorin
