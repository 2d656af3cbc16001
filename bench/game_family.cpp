// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Vaxtorin Team
// Prints the families the game asks for on this machine, in this locale, for the start-up floor.
#include <QGuiApplication>
#include <cstdio>

#include "ui/window_look.h"

int main() {
  std::printf("%s\n", vaxtorin::GameFont().families().join(u',').toUtf8().constData());
  return 0;
}
