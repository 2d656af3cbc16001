// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Vaxtorin Team
// The first-paint probe for a GTK 3 program, preloaded into it (LD_PRELOAD): once GTK has drawn its
// first frame into a window, prints the same line as first_paint_probe.cpp and ends the process.
#include <dlfcn.h>
#include <unistd.h>

#include <cstdio>
#include <ctime>

#include "peak_resident.h"

// GTK ends every frame it draws into a window with this call.
extern "C" void gdk_window_end_draw_frame(void* window, void* context) {
  using End = void (*)(void*, void*);
  static const End next = reinterpret_cast<End>(dlsym(RTLD_NEXT, "gdk_window_end_draw_frame"));
  next(window, context);
  // The frame goes to the X server before the time is taken, as the Qt probe's does.
  using Flush = void (*)();
  if (auto flush = reinterpret_cast<Flush>(dlsym(RTLD_DEFAULT, "gdk_flush"))) flush();
  timespec now{};
  clock_gettime(CLOCK_MONOTONIC, &now);
  std::printf("first_paint_ns=%lld vmhwm_kb=%ld\n", static_cast<long long>(now.tv_sec) * 1000000000LL + now.tv_nsec,
              PeakResidentKb());
  std::fflush(stdout);
  _exit(0);
}
