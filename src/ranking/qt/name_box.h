// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Vaxtorin Team
// The name box of a new record: a blank caption, the prompt, a field of 255 characters at the most.
#pragma once

#include "ranking/ranking.h"

namespace vaxtorin {

class NameBox : public NameQuestion {
 public:
  std::optional<std::string> AskName(const std::string& prompt) override;
};

}  // namespace vaxtorin
