// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Vaxtorin Team
// The board file dialogs: Qt's own, since a desktop's native dialog may add an extension of its own.
// They show the one filter "Vaxtorinファイル(*.vxt)" and open in the player's home folder while the
// data folder does not exist yet (its first write makes it).
#pragma once

#include <QPointer>
#include <QWidget>

#include "boards/board_handlers.h"

namespace vaxtorin {

class QtBoardFileDialogs : public BoardFileDialogs {
 public:
  // The dialogs are modal and centred over `owner`.
  explicit QtBoardFileDialogs(QWidget* owner) : owner_(owner) {}

  std::optional<std::string> ChooseFileToOpen(const std::string& initialDir) override;
  std::optional<std::string> ChooseFileToSave(const std::string& initialDir,
                                              const std::function<std::string(const std::string&)>& finalName) override;

 private:
  QPointer<QWidget> owner_;
};

}  // namespace vaxtorin
