// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Vaxtorin Team
// The program's version: project(VERSION) in CMakeLists.txt, compiled into one generated source file
// (version.cpp.in), so that a new version compiles that file alone.
#pragma once

namespace vaxtorin {

extern const char* const kProgramVersion;  // "1.09"

}  // namespace vaxtorin
