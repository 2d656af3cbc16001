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
    } else if (interface == "wl_keyboard" && name == "enter" && !ids.empty()) {
      keyboard = ids[0];
    } else if (interface == "wl_keyboard" && name == "leave") {
      keyboard = 0;
    }
  }

  QString path_;
  qint64 read_ = 0;
  std::map<int, int> surfaceOf_;             // xdg_surface → wl_surface
  std::map<int, std::size_t> toplevelAt_;    // xdg_toplevel → its record, while it lives
  std::map<int, std::size_t> popupAt_;       // xdg_popup → its record, while it lives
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
  void Keys(const QStringList& keys) { Xdotool(QStringList{"key", "--delay", "30"} + keys); }

  // Opens the cells' menu from the keyboard; the menu's record, once the compositor has placed it.
  std::optional<std::size_t> OpenMenu() {
    if (!Wait([&] { return MainHasKeyboard(); })) return std::nullopt;
    const std::size_t before = log_->popups.size();
    Keys({"shift+F10"});
    std::optional<std::size_t> menu;
    Wait([&] {
      for (std::size_t i = before; i < log_->popups.size(); ++i) {
        const Popup& popup = log_->popups[i];
        if (popup.parentXdgSurface == MainWindow().xdgSurface && popup.place && !popup.gone) menu = i;
      }
      return menu.has_value();
    });
    return menu;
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
    QVERIFY(Wait([&] { return MainHasKeyboard() && log_->frames.count(MainWindow().xdgSurface); }));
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
    Keys({"Down", "Down", "Down", "Right"});  // "オプション"
    std::optional<std::size_t> submenu;
    QVERIFY2(Wait([&] {
      for (std::size_t i = before; i < log_->popups.size(); ++i) {
        if (log_->popups[i].parentXdgSurface == log_->popups[*menu].xdgSurface && log_->popups[i].place) submenu = i;
      }
      return submenu.has_value();
    }),
             "the submenu did not open");
    const QRect submenuPlace = log_->popups[*submenu].place->translated(menuPlace.topLeft());
    // Wider than the window, it starts at the window's left edge; its rows lie within the frame.
    const QRect submenuRoom(frame.left(), frame.top(), std::max(frame.width(), submenuPlace.width()), frame.height());
    QVERIFY2(submenuRoom.contains(submenuPlace), qPrintable(QStringLiteral("the submenu at %1 runs past the window's frame %2")
                                                              .arg(Describe(submenuPlace), Describe(frame))));
    // "透明化": no compositor shows a Wayland window's opacity to Qt's asking, and the game goes on.
    Keys({"Down", "Return"});

    // The save dialog, over the game; the board written.
    std::optional<std::size_t> opened = OpenMenu() ? OpensWindow({"Down", "Down", "Return"}) : std::nullopt;
    QVERIFY2(opened.has_value(), "the save dialog did not open");
    ExpectOwnedByMainWindow(*opened);
    Xdotool({"type", "--delay", "30", "wayland"});
    Keys({"Return"});
    const QString board = dir_.filePath(QStringLiteral("wayland.vxt"));
    QVERIFY2(Wait([&] { return QFile::exists(board) && MainHasKeyboard(); }), "the board was not saved");
    QVERIFY2(ReadPlain(board).contains("te=1\r\n"), ReadPlain(board).constData());  // the one press

    // The ranking, a window of its own made on first use: over the game too.
    opened = OpenMenu() ? OpensWindow({"Down", "Down", "Down", "Down", "Return"}) : std::nullopt;
    QVERIFY2(opened.has_value(), "the ranking did not open");
    QCOMPARE(log_->toplevels[*opened].title, QStringLiteral("ランキング"));
    ExpectOwnedByMainWindow(*opened);
    Keys({"Escape"});

    // "終了" during a game: the question box, over the game; Yes closes the game, which stores its
    // settings (transparency on among them).
    opened = OpenMenu() ? OpensWindow({"Up", "Return"}) : std::nullopt;
    QVERIFY2(opened.has_value(), "the question before closing did not come");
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
