// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Vaxtorin Team
// The generator's random source, reseeded from the system clock at every new game.
#pragma once

#include <chrono>
#include <random>

#include "game/generator.h"

namespace vaxtorin {

class ClockRandomSource : public RandomSource {
 public:
  void ReseedFromClock() override {
    engine_.seed(static_cast<std::mt19937::result_type>(
        std::chrono::system_clock::now().time_since_epoch().count()));
  }
  int Draw(int bound) override { return std::uniform_int_distribution<int>(0, bound - 1)(engine_); }

 private:
  std::mt19937 engine_;
};

}  // namespace vaxtorin
