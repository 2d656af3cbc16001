// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Vaxtorin Team
// Transparency's rules: switching it, the level kept while it is off, and the slider's moves.
#include "options/transparency.h"

#include <gtest/gtest.h>

#include "fakes.h"

namespace vaxtorin {
namespace {

using namespace vaxtorin::testing;

// Checks that Transparency keeps the shared options and the view's opacity in step, whether the
// change comes from the switch or the slider. The fixture wires the fake dialog back to
// Transparency: showing it puts the level on the slider, and a slider move sets the level. A
// test's whileOpen acts as the player while ShowLevelDialog runs.
class TransparencyTest : public ::testing::Test {
 protected:
  TransparencyTest() {
    // The callbacks use transparency, which is already built here because members are constructed
    // before the constructor's body runs.
    dialog.onShow = [this] { transparency.PutLevelOnSlider(); };
    dialog.onChange = [this](int position) { transparency.SetLevel(position); };
  }
  OptionsModel options;
  FakeOptionsView view;
  FakeTransparencyDialog dialog;
  OnFirstUse<TransparencyDialog> madeDialog{dialog};
  // Must stay declared after options, view and madeDialog, which it is built from.
  Transparency transparency{options, view, madeDialog};
};

TEST_F(TransparencyTest, OnAndOffAreSetAsChosenAndTheLevelStaysWhileOff) {
  options.alphaBlendValue = 120;
  transparency.TurnOn();
  // Repeated on purpose: a toggle would end up off here.
  transparency.TurnOn();
  EXPECT_TRUE(options.alphaBlend);
  EXPECT_EQ(view.opacity, std::pair(true, 120));
  transparency.TurnOff();
  transparency.TurnOff();
  EXPECT_FALSE(options.alphaBlend);
  EXPECT_EQ(view.opacity, std::pair(false, 120));
  // The slider moved while off: the level is kept for the next "on".
  dialog.whileOpen = [this] { dialog.SetSliderPosition(60); };
  transparency.ShowLevelDialog();
  EXPECT_FALSE(options.alphaBlend);
  EXPECT_EQ(options.alphaBlendValue, 60);
  EXPECT_EQ(view.opacity, std::pair(false, 60));
  transparency.TurnOn();
  EXPECT_EQ(options, (OptionsModel{.alphaBlend = true, .alphaBlendValue = 60}));
  EXPECT_EQ(view.opacity, std::pair(true, 60));
}

TEST_F(TransparencyTest, OpeningTheDialogPutsTheSliderAtTheLevelAndEveryMoveSetsItAtOnce) {
  std::vector<std::pair<bool, int>> shown;
  int openedAt = 0;
  dialog.whileOpen = [&] {
    openedAt = dialog.position;
    for (int position : {254, 253, 5}) {
      dialog.SetSliderPosition(position);
      // Recorded straight after each move, so a level applied only on closing would not match.
      shown.push_back(*view.opacity);
    }
  };
  options.alphaBlend = true;
  options.alphaBlendValue = 255;
  // Differs from the level of 255, so openedAt shows that opening moved the slider.
  dialog.position = 200;
  transparency.ShowLevelDialog();
  EXPECT_EQ(dialog.shown, 1);
  EXPECT_EQ(openedAt, 255);
  EXPECT_EQ(shown, (std::vector<std::pair<bool, int>>{{true, 254}, {true, 253}, {true, 5}}));
  EXPECT_EQ(options.alphaBlendValue, 5);
}

}  // namespace
}  // namespace vaxtorin
