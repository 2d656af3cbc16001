// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Vaxtorin Team
// Reading the environment: the process's own, or a table in a test.
#pragma once

#include <functional>
#include <string>

namespace vaxtorin {

// One environment variable's value; empty when it is unset.
using EnvironmentReader = std::function<std::string(const char* name)>;

// The process's own environment.
std::string ProcessEnvironment(const char* name);

}  // namespace vaxtorin
