// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Vaxtorin Team
// The real program's answer to a window manager's ping (_NET_WM_PING), as the end-to-end tests' way
// to know that the program has taken in what the X server sent it before; the windows mapped and
// unmapped on the screen; and the cells' menu opened with them.
#pragma once

#include <QAbstractNativeEventFilter>
#include <QGuiApplication>
#include <QString>
#include <xcb/xcb.h>

#include <cstdlib>
#include <memory>
#include <set>

#include "game_process.h"

namespace vaxtorin::testing {

// Pings a window of the program and waits for its answer. The program reads its X events in the
// order the server sent them, and answers a ping as it reads it: once two pings are answered, every
// input event and window change that reached it before the first has been handed to its windows (the
// second is read in a later turn of its event loop than the first), and every request it made while
// doing so (a window mapped, say) has reached the server.
class ProgramPing : public QAbstractNativeEventFilter {
 public:
  ProgramPing() {
    auto* x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
    connection_ = x11 ? x11->connection() : nullptr;
    if (connection_ == nullptr) return;
    protocols_ = Atom("WM_PROTOCOLS");
    ping_ = Atom("_NET_WM_PING");
    // The answers come to the root window, as to a window manager's.
    root_ = xcb_setup_roots_iterator(xcb_get_setup(connection_)).data->root;
    const std::unique_ptr<xcb_get_window_attributes_reply_t, decltype(&std::free)> attributes(
        xcb_get_window_attributes_reply(connection_, xcb_get_window_attributes(connection_, root_), nullptr), &std::free);
    const uint32_t mask = (attributes ? attributes->your_event_mask : 0) | XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY;
    xcb_change_window_attributes(connection_, root_, XCB_CW_EVENT_MASK, &mask);
    xcb_flush(connection_);
    qGuiApp->installNativeEventFilter(this);
  }
  ~ProgramPing() override { qGuiApp->removeNativeEventFilter(this); }
  ProgramPing(const ProgramPing&) = delete;
  ProgramPing& operator=(const ProgramPing&) = delete;

  // Whether the program has answered two pings sent to `window` (up to the ceiling).
  bool Settled(const QString& window) { return Ping(window) && Ping(window); }

  // Whether a top-level window was mapped and unmapped again since the last call of Forget().
  bool CameAndWent() const { return cameAndWent_; }
  void Forget() {
    mapped_.clear();
    cameAndWent_ = false;
  }

  bool nativeEventFilter(const QByteArray& type, void* message, qintptr*) override {
    if (type != "xcb_generic_event_t") return false;
    const auto* event = static_cast<const xcb_generic_event_t*>(message);
    if ((event->response_type & 0x7f) == XCB_MAP_NOTIFY) {
      const auto* map = reinterpret_cast<const xcb_map_notify_event_t*>(event);
      if (map->event == root_) mapped_.insert(map->window);
      return false;
    }
    if ((event->response_type & 0x7f) == XCB_UNMAP_NOTIFY) {
      const auto* unmap = reinterpret_cast<const xcb_unmap_notify_event_t*>(event);
      if (unmap->event == root_ && mapped_.count(unmap->window) != 0) cameAndWent_ = true;
      return false;
    }
    if ((event->response_type & 0x7f) != XCB_CLIENT_MESSAGE) return false;
    const auto* client = reinterpret_cast<const xcb_client_message_event_t*>(event);
    if (client->window == root_ && client->type == protocols_ && client->data.data32[0] == ping_) {
      answered_ = client->data.data32[1];
    }
    return false;
  }

 private:
  xcb_atom_t Atom(const char* name) {
    const std::unique_ptr<xcb_intern_atom_reply_t, decltype(&std::free)> reply(
        xcb_intern_atom_reply(connection_, xcb_intern_atom(connection_, 0, static_cast<uint16_t>(qstrlen(name)), name), nullptr),
        &std::free);
    return reply ? reply->atom : XCB_ATOM_NONE;
  }
  bool Ping(const QString& window) {
    if (connection_ == nullptr || protocols_ == XCB_ATOM_NONE || ping_ == XCB_ATOM_NONE) return false;
    bool ok = false;
    const xcb_window_t id = window.toUInt(&ok, 0);
    if (!ok) return false;
    const uint32_t serial = ++sent_;  // in the place of the ping's time, to tell the answers apart
    xcb_client_message_event_t event{};
    event.response_type = XCB_CLIENT_MESSAGE;
    event.format = 32;
    event.window = id;
    event.type = protocols_;
    event.data.data32[0] = ping_;
    event.data.data32[1] = serial;
    event.data.data32[2] = id;
    // With no event mask, to the client that made the window: the program.
    xcb_send_event(connection_, 0, id, XCB_EVENT_MASK_NO_EVENT, reinterpret_cast<const char*>(&event));
    xcb_flush(connection_);
    return WaitFor([&] { return answered_ == serial; });
  }

  xcb_connection_t* connection_ = nullptr;
  xcb_window_t root_ = XCB_WINDOW_NONE;
  xcb_atom_t protocols_ = XCB_ATOM_NONE;
  xcb_atom_t ping_ = XCB_ATOM_NONE;
  uint32_t sent_ = 0;
  uint32_t answered_ = 0;
  std::set<xcb_window_t> mapped_;
  bool cameAndWent_ = false;
};

// A right click on the main window `window` at (x, y), and the popup menu it opens. The click is made
// once the window is active and the program has taken that in (a popup opened before then closes at
// once, as Qt closes popups when the active window changes). Should the menu still come and go at
// once (a focus change the window manager makes late), the click is made again, as a player would
// make it; a menu that comes late is still taken (any window new since the first click).
inline QString OpenMenuAt(const QString& window, int x, int y) {
  ProgramPing ping;
  const QStringList before = VisibleWindows();
  while (CeilingMs() > 0) {
    Xdotool({"windowactivate", "--sync", window});
    if (!ping.Settled(window)) return {};
    ping.Forget();
    Xdotool({"mousemove", "--window", window, QString::number(x), QString::number(y), "click", "3"});
    QString menu;
    WaitFor([&] {
      for (const QString& shown : VisibleWindows()) {
        if (!before.contains(shown)) menu = shown;
      }
      return !menu.isEmpty() || ping.CameAndWent();
    });
    if (!menu.isEmpty()) return menu;
  }
  return {};
}

}  // namespace vaxtorin::testing
