// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Vaxtorin Team
// The window options' values: read from the settings file and shown, changed from the menu, and
// written back.
#include "options/options.h"

#include <gtest/gtest.h>

#include "fakes.h"
#include "files/file_fixture.h"
#include "options/settings_text.h"

namespace vaxtorin {
namespace {

using namespace vaxtorin::testing;

// Drives Options with a real model and a fake view over Settings.ini in the fixture's folder, and
// checks that model and view agree after each step. LoadStored fills both from the file,
// PlaceMoveCount changes both at once, and only Store writes the file. The tests build Options
// themselves, so they can set the model beforehand.
class OptionsTest : public StorageTest {
 protected:
  FileLocation settings() const { return Located(Path("Settings.ini")); }

  OptionsModel model;
  FakeOptionsView view;
};

TEST_F(OptionsTest, WithoutAFileTheStoredDefaultsReplaceTheLaidOutValuesAndShow) {
  Options options(model, view, settings());
  options.LoadStored();
  // The settings' defaults: opaque level 255, the count on the left.
  EXPECT_EQ(model, (OptionsModel{.alphaBlend = false, .alphaBlendValue = 255, .bossMode = false,
                                 .moveCount = MoveCountAlignment::Left}));
  EXPECT_EQ(view.opacity, std::pair(false, 255));
  EXPECT_EQ(view.bossMode, false);
  EXPECT_EQ(view.alignment, MoveCountAlignment::Left);
  EXPECT_FALSE(Exists(Path("Settings.ini")));
}

TEST_F(OptionsTest, WhatClosingStoresTheNextStartReadsAndShows) {
  const OptionsModel chosen{.alphaBlend = true, .alphaBlendValue = 60, .bossMode = true,
                            .moveCount = MoveCountAlignment::Centre};
  model = chosen;
  Options(model, view, settings()).Store();
  // The text's field names differ from the model's: alpha is the on/off switch and alphaBlend the
  // level, so 60 belongs to alphaBlend. Centre is stored as Status 1.
  EXPECT_EQ(ReadPlain(Path("Settings.ini")), SettingsText({.alpha = 1, .alphaBlend = 60, .joshi = 1, .status = 1}));

  // A fresh model and view stand for the next start, so the chosen values can reach them only
  // through the file.
  OptionsModel next;
  FakeOptionsView nextView;
  Options(next, nextView, settings()).LoadStored();
  EXPECT_EQ(next, chosen);
  EXPECT_EQ(nextView.opacity, std::pair(true, 60));
  EXPECT_EQ(nextView.bossMode, true);
  EXPECT_EQ(nextView.alignment, MoveCountAlignment::Centre);
}

TEST_F(OptionsTest, AFileThatCannotBeReadLeavesTheValuesAsTheyWere) {
  WritePlain(Path("Settings.ini"), "[Vaxtorin]\r\nAlphaBlend=60\r\n");
  ::chmod(Path("Settings.ini").c_str(), 0200);
  EXPECT_EQ(ErrorWithoutRootRights([&] {
              Options options(model, view, settings());
              try {
                options.LoadStored();
              } catch (const StorageError&) {
                // An error with another text fails the outer comparison, so the expected message
                // also proves that the model kept its initial values and the view was never given
                // an opacity.
                if (!(model == OptionsModel{}) || view.opacity) throw StorageError("the values changed");
                throw;
              }
            }),
            "ファイル " + Path("Settings.ini") + " は開けません");
}

TEST_F(OptionsTest, TheMoveCountsPlacesFromTheMenu) {
  Options options(model, view, settings());
  for (const MoveCountAlignment alignment :
       {MoveCountAlignment::Centre, MoveCountAlignment::Left, MoveCountAlignment::Right}) {
    options.PlaceMoveCount(alignment);
    EXPECT_EQ(model.moveCount, alignment);
    EXPECT_EQ(view.alignment, alignment);
  }
  EXPECT_FALSE(Exists(Path("Settings.ini")));  // stored only when the window closes
}

}  // namespace
}  // namespace vaxtorin
