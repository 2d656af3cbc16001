// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Vaxtorin Team
// The start panel's level list (Level): a drop-down list whose items are laid out as designed when it
// first opens, and whose chosen level a screen reader reads and hears change.
#pragma once

#include <QComboBox>

namespace vaxtorin {

class LevelList : public QComboBox {
  Q_OBJECT

 public:
  explicit LevelList(QWidget* parent);

  // Gives level lists what screen readers need (once per program).
  static void InstallAccessibility();

  void showPopup() override;

 private:
  // Moves a screen reader's focus to the chosen level's item.
  void AnnounceLevel();

  bool itemsLaidOut_ = false;
};

}  // namespace vaxtorin
