// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Vaxtorin Team
// The real program in a Wayland session without XWayland (DISPLAY unset), on a weston of the
// test's own: it starts on Qt's Wayland platform, plays a press, opens the cells' menu and its
// submenu over its window, turns transparency on and goes on, saves the board through the save
// dialog, opens the ranking, and closes after its question. Every dialog and box has the main
// window as its parent. What the program asks of the compositor is read from its own record of
// the Wayland protocol (WAYLAND_DEBUG), which a Wayland client cannot be asked for otherwise: a
// window's parent, a popup's place against its parent's frame, the window holding the keyboard.
// Each step waits for what it needs (a window mapped, the keyboard given, a file written), with
// one long ceiling against a hang.
#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QtTest>
#include <algorithm>
#include <map>
#include <optional>
#include <vector>

#include "game_process.h"

using namespace vaxtorin::testing;

namespace {

// Long enough for a first start on a busy machine; only a hang reaches it.
constexpr int kCeilingMs = 60000;

struct Toplevel {
  int xdgSurface = 0;
  int wlSurface = 0;
  QString title;
  int parent = -1;  // the index of the parent's record; -1 for none
  bool gone = false;
};

struct Popup {
  int xdgSurface = 0;
  int parentXdgSurface = 0;
  std::optional<QRect> place;  // against the parent's frame, as the compositor configured it
  bool gone = false;
};

// The program's record of the protocol, read as it grows: its windows and popups (an object's
// number is used again once the object is gone, so each record is kept apart), their frames, and
// the surface that has the keyboard.
class ProtocolLog {
 public:
  explicit ProtocolLog(QString path) : path_(std::move(path)) {}

  void Update() {
    QFile file(path_);
    if (!file.open(QIODevice::ReadOnly) || !file.seek(read_)) return;
    const QByteArray more = file.readAll();
    const qsizetype end = more.lastIndexOf('\n');
    if (end < 0) return;
    read_ += end + 1;
    for (const QByteArray& line : more.left(end).split('\n')) Take(QString::fromUtf8(line));
  }

  std::vector<Toplevel> toplevels;
  std::vector<Popup> popups;
  std::map<int, QRect> frames;  // by xdg_surface: its window geometry
  int keyboard = 0;             // the wl_surface that has the keyboard; 0 for none
  // Qt takes a window for active only once the compositor has answered the round trip it asks
  // for on the keyboard's coming (a sync): until then a popup that opens is closed again when the
  // activation comes. How many times the keyboard came, and up to which of them Qt has had its answer.
  int enters = 0;
  int answeredEnters = 0;

  // The live toplevel of this title, the main window's first of all.
  std::optional<std::size_t> Titled(const QString& title) const {
    for (std::size_t i = 0; i < toplevels.size(); ++i) {
      if (!toplevels[i].gone && toplevels[i].title == title) return i;
    }
    return std::nullopt;
  }

 private:
  void Take(const QString& line) {
    static const QRegularExpression message(QStringLiteral(R"(^\[\s*[0-9.]+\]\s+(-> )?(\w+)@(\d+)\.(\w+)\((.*)\)\s*$)"));
    static const QRegularExpression object(QStringLiteral(R"((\w+)@(\d+))"));
    const QRegularExpressionMatch m = message.match(line);
    if (!m.hasMatch()) return;
    const QString interface = m.captured(2);
    const int id = m.captured(3).toInt();
    const QString name = m.captured(4);
    const QString arguments = m.captured(5);
    std::vector<int> ids;  // the objects the message names, in order
    for (auto it = object.globalMatch(arguments); it.hasNext();) ids.push_back(it.next().captured(2).toInt());
    const auto numbers = [&] {
      std::vector<int> values;
      for (const QString& part : arguments.split(QStringLiteral(", "))) values.push_back(part.trimmed().toInt());
      return values;
    };
    if (interface == "xdg_wm_base" && name == "get_xdg_surface" && ids.size() == 2) {
      surfaceOf_[ids[0]] = ids[1];
    } else if (interface == "xdg_surface" && name == "get_toplevel" && ids.size() == 1) {
      toplevelAt_[ids[0]] = toplevels.size();
      toplevels.push_back({id, surfaceOf_[id], {}, -1, false});
    } else if (interface == "xdg_surface" && name == "get_popup" && ids.size() == 3) {
      popupAt_[ids[0]] = popups.size();
      popups.push_back({id, ids[1], std::nullopt, false});
    } else if (interface == "xdg_surface" && name == "set_window_geometry") {
      const std::vector<int> v = numbers();
      if (v.size() == 4) frames[id] = QRect(0, 0, v[2], v[3]);
    } else if (interface == "xdg_toplevel" && toplevelAt_.count(id)) {
      Toplevel& toplevel = toplevels[toplevelAt_[id]];
      if (name == "set_title") toplevel.title = arguments.mid(1, arguments.size() - 2);
      if (name == "set_parent") toplevel.parent = ids.empty() || !toplevelAt_.count(ids[0]) ? -1 : static_cast<int>(toplevelAt_[ids[0]]);
      if (name == "destroy") toplevel.gone = true;
    } else if (interface == "xdg_popup" && popupAt_.count(id)) {
      Popup& popup = popups[popupAt_[id]];
      if (name == "configure") {
        const std::vector<int> v = numbers();
        if (v.size() == 4) popup.place = QRect(v[0], v[1], v[2], v[3]);
      }
      if (name == "destroy" || name == "popup_done") popup.gone = true;
    } else if (interface == "wl_display" && name == "sync" && !ids.empty()) {
      syncs_[ids[0]] = enters;
    } else if (interface == "wl_callback" && name == "done" && syncs_.count(id)) {
      answeredEnters = std::max(answeredEnters, syncs_[id]);
      syncs_.erase(id);
    } else if (interface == "wl_keyboard" && name == "enter" && !ids.empty()) {
      keyboard = ids[0];
      ++enters;
    } else if (interface == "wl_keyboard" && name == "leave") {
      keyboard = 0;
    }
  }

  QString path_;
  qint64 read_ = 0;
  std::map<int, int> surfaceOf_;             // xdg_surface → wl_surface
  std::map<int, std::size_t> toplevelAt_;    // xdg_toplevel → its record, while it lives
  std::map<int, std::size_t> popupAt_;       // xdg_popup → its record, while it lives
  std::map<int, int> syncs_;                 // a sync's callback → the keyboard's comings before it
};

QByteArray ReadFirstLine(const QString& path) {
  QFile file(path);
  return file.open(QIODevice::ReadOnly) ? file.readLine().trimmed() : QByteArray();
}

QString Describe(const QRect& r) { return QStringLiteral("%1,%2 %3x%4").arg(r.x()).arg(r.y()).arg(r.width()).arg(r.height()); }

}  // namespace

class WaylandTest : public QObject {
  Q_OBJECT

 private:
  QTemporaryDir dir_;   // the game's own folder: its settings and boards
  QTemporaryDir logs_;  // the protocol record, out of the board dialog's sight
  QProcess game_;
  std::optional<ProtocolLog> log_;
  std::size_t main_ = 0;  // the main window's record

  bool Wait(const std::function<bool()>& condition) {
    return WaitFor(
        [&] {
          log_->Update();
          return condition();
        },
        kCeilingMs);
  }
  const Toplevel& MainWindow() const { return log_->toplevels[main_]; }
  bool MainHasKeyboard() const { return log_->keyboard == MainWindow().wlSurface; }
  // The main window has the keyboard, and Qt has taken it for active.
  bool MainIsActive() const { return MainHasKeyboard() && log_->answeredEnters == log_->enters; }
  void Keys(const QStringList& keys) { Xdotool(QStringList{"key", "--delay", "30"} + keys); }

  // A key held down while it lives. A popup's grab must name the key's press, not its release,
  // or the compositor dismisses the popup at once: a key that opens a popup is released once the
  // popup is there, as a player's finger is.
  class KeyHeld {
   public:
    explicit KeyHeld(QString key) : key_(std::move(key)) { Xdotool({"keydown", key_}); }
    ~KeyHeld() { Xdotool({"keyup", key_}); }
    KeyHeld(const KeyHeld&) = delete;
    KeyHeld& operator=(const KeyHeld&) = delete;

   private:
    QString key_;
  };

  // Opens the cells' menu from the keyboard, once Qt takes the main window for active (a menu
  // opened before that, just after a dialog has gone, is closed again by the activation); the
  // menu's record, once the compositor has placed it. A menu closed at once all the same is asked
  // for again, as a player would press the key again, up to five times.
  std::optional<std::size_t> OpenMenu() {
    if (!Wait([&] { return MainIsActive(); })) return std::nullopt;
    for (int attempt = 0; attempt < 5; ++attempt) {
      const std::size_t before = log_->popups.size();
      const KeyHeld held(QStringLiteral("shift+F10"));
      std::optional<std::size_t> menu;
      bool closed = false;
      Wait([&] {
        for (std::size_t i = before; i < log_->popups.size(); ++i) {
          const Popup& popup = log_->popups[i];
          if (popup.parentXdgSurface != MainWindow().xdgSurface) continue;
          if (popup.gone) closed = true;
          else if (popup.place) menu = i;
        }
        return menu.has_value() || closed;
      });
      if (menu) return menu;
      if (!closed) return std::nullopt;
    }
    return std::nullopt;
  }

  // The toplevel that the keys open (the main window's keyboard passes to it); nothing when none.
  std::optional<std::size_t> OpensWindow(const QStringList& keys) {
    const std::size_t before = log_->toplevels.size();
    Keys(keys);
    std::optional<std::size_t> opened;
    Wait([&] {
      for (std::size_t i = before; i < log_->toplevels.size(); ++i) {
        if (!log_->toplevels[i].gone && log_->keyboard == log_->toplevels[i].wlSurface) opened = i;
      }
      return opened.has_value();
    });
    return opened;
  }

  // What the record holds, for a failure's message; the record itself is kept beside the test
  // (wayland_protocol.log in this build's tests folder).
  QString State() const {
    QStringList parts;
    for (const Toplevel& t : log_->toplevels) {
      parts << QStringLiteral("window \"%1\" (surface %2%3)").arg(t.title).arg(t.wlSurface).arg(t.gone ? ", gone" : "");
    }
    for (const Popup& p : log_->popups) {
      parts << QStringLiteral("popup of %1 at %2%3").arg(p.parentXdgSurface).arg(p.place ? Describe(*p.place) : QStringLiteral("(unplaced)")).arg(p.gone ? ", gone" : "");
    }
    parts << QStringLiteral("the keyboard on surface %1").arg(log_->keyboard);
    return parts.join(QStringLiteral("; "));
  }

  void ExpectOwnedByMainWindow(std::size_t window) {
    const Toplevel& dialog = log_->toplevels[window];
    QVERIFY2(dialog.parent == static_cast<int>(main_),
             qPrintable(QStringLiteral("the window \"%1\" has %2 as its parent, not the main window")
                            .arg(dialog.title, dialog.parent < 0 ? QStringLiteral("none") : log_->toplevels[static_cast<std::size_t>(dialog.parent)].title)));
  }

 private slots:
  void initTestCase() {
    QVERIFY(dir_.isValid() && logs_.isValid());
    QVERIFY(!qEnvironmentVariable("WAYLAND_DISPLAY").isEmpty());
    // The keys go to the compositor's window on the test's X server.
    const QString compositor = Xdotool({"search", "--sync", "--class", "^Weston Compositor$"}, kCeilingMs).section('\n', 0, 0);
    QVERIFY2(!compositor.isEmpty(), "weston's window is not on the X server");
    Xdotool({"windowfocus", "--sync", compositor});
  }

  void cleanup() {
    if (QTest::currentTestFailed()) {
      QFile::remove(QStringLiteral("wayland_protocol.log"));
      QFile::copy(logs_.filePath(QStringLiteral("protocol.log")), QStringLiteral("wayland_protocol.log"));
    }
  }

  void cleanupTestCase() {
    if (game_.state() != QProcess::NotRunning) {
      game_.kill();
      game_.waitForFinished();
    }
  }

  void aWaylandSessionWithoutXWaylandPlaysOnQtsWaylandPlatform() {
    const QString binary = dir_.filePath(QStringLiteral("vaxtorin"));
    QVERIFY(QFile::copy(QStringLiteral(VAXTORIN_BINARY), binary));
    const QString record = logs_.filePath(QStringLiteral("protocol.log"));
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.remove(QStringLiteral("DISPLAY"));          // no XWayland
    environment.remove(QStringLiteral("QT_QPA_PLATFORM"));  // the game chooses
    environment.insert(QStringLiteral("WAYLAND_DEBUG"), QStringLiteral("client"));
    game_.setProcessEnvironment(environment);
    game_.setStandardErrorFile(record);
    game_.start(binary, {});
    QVERIFY(game_.waitForStarted());
    log_.emplace(record);

    // The main window is mapped and has the keyboard: the game runs as a Wayland client.
    std::optional<std::size_t> main;
    Wait([&] { return (main = log_->Titled(QStringLiteral("Vaxtorin"))).has_value() || game_.state() == QProcess::NotRunning; });
    QVERIFY2(main.has_value(), qPrintable(QStringLiteral("no main window came; the game said: ") +
                                          QString::fromUtf8(ReadFirstLine(record))));
    main_ = *main;
    QVERIFY(Wait([&] { return MainIsActive() && log_->frames.count(MainWindow().xdgSurface); }));
    const QRect frame = log_->frames[MainWindow().xdgSurface];

    // A new game from the start panel, then a press on the bottom row of the board.
    Keys({"Tab", "space"});
    Keys({"Down", "Down", "Down", "space"});

    // The cells' menu opened at the bottom row, and its "オプション" submenu: both over the window,
    // where the compositor may leave them whatever its place on the screen.
    const std::optional<std::size_t> menu = OpenMenu();
    QVERIFY2(menu.has_value(), "the cells' menu did not open");
    const QRect menuPlace = *log_->popups[*menu].place;
    QVERIFY2(frame.contains(menuPlace), qPrintable(QStringLiteral("the menu at %1 runs past the window's frame %2")
                                                        .arg(Describe(menuPlace), Describe(frame))));
    const std::size_t before = log_->popups.size();
    Keys({"Down", "Down", "Down"});  // "オプション"
    std::optional<std::size_t> submenu;
    {
      const KeyHeld held(QStringLiteral("Right"));
      Wait([&] {
        for (std::size_t i = before; i < log_->popups.size(); ++i) {
          if (log_->popups[i].parentXdgSurface == log_->popups[*menu].xdgSurface && (log_->popups[i].place || log_->popups[i].gone)) submenu = i;
        }
        return submenu.has_value();
      });
    }
    QVERIFY2(submenu && !log_->popups[*submenu].gone, qPrintable("the submenu did not open; " + State()));
    const QRect submenuPlace = log_->popups[*submenu].place->translated(menuPlace.topLeft());
    // Wider than the window, it starts at the window's left edge; its rows lie within the frame.
    const QRect submenuRoom(frame.left(), frame.top(), std::max(frame.width(), submenuPlace.width()), frame.height());
    QVERIFY2(submenuRoom.contains(submenuPlace), qPrintable(QStringLiteral("the submenu at %1 runs past the window's frame %2")
                                                              .arg(Describe(submenuPlace), Describe(frame))));
    // "透明化": no compositor shows a Wayland window's opacity to Qt's asking, and the game goes on.
    Keys({"Down", "Return"});

    // The save dialog, over the game; the board written.
    QVERIFY2(OpenMenu(), qPrintable("the cells' menu did not open again; " + State()));
    std::optional<std::size_t> opened = OpensWindow({"Down", "Down", "Return"});
    QVERIFY2(opened.has_value(), qPrintable("the save dialog did not open; " + State()));
    ExpectOwnedByMainWindow(*opened);
    Xdotool({"type", "--delay", "30", "wayland"});
    Keys({"Return"});
    const QString board = dir_.filePath(QStringLiteral("wayland.vxt"));
    QVERIFY2(Wait([&] { return QFile::exists(board) && MainHasKeyboard(); }), "the board was not saved");
    QVERIFY2(ReadPlain(board).contains("te=1\r\n"), ReadPlain(board).constData());  // the one press

    // The ranking, a window of its own made on first use: over the game too.
    QVERIFY2(OpenMenu(), qPrintable("the cells' menu did not open again; " + State()));
    opened = OpensWindow({"Down", "Down", "Down", "Down", "Return"});
    QVERIFY2(opened.has_value(), qPrintable("the ranking did not open; " + State()));
    QCOMPARE(log_->toplevels[*opened].title, QStringLiteral("ランキング"));
    ExpectOwnedByMainWindow(*opened);
    Keys({"Escape"});

    // "終了" during a game: the question box, over the game; Yes closes the game, which stores its
    // settings (transparency on among them).
    QVERIFY2(OpenMenu(), qPrintable("the cells' menu did not open again; " + State()));
    opened = OpensWindow({"Up", "Return"});
    QVERIFY2(opened.has_value(), qPrintable("the question before closing did not come; " + State()));
    ExpectOwnedByMainWindow(*opened);
    Keys({"Return"});
    QVERIFY2(game_.waitForFinished(kCeilingMs), "the game did not close");
    QCOMPARE(game_.exitStatus(), QProcess::NormalExit);
    QCOMPARE(game_.exitCode(), 0);
    log_->Update();
    QVERIFY(ReadPlain(dir_.filePath(QStringLiteral("Settings.ini"))).contains("Alpha=1\r\n"));

    // Every window but the main one had the main window as its parent.
    for (std::size_t i = 0; i < log_->toplevels.size(); ++i) {
      if (i != main_) ExpectOwnedByMainWindow(i);
    }
    QVERIFY(log_->toplevels.size() >= 4);  // the main window, the save dialog, the ranking, the question
  }
};

QTEST_GUILESS_MAIN(WaylandTest)
#include "wayland_test.moc"
