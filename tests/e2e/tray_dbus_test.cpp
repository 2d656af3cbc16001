// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Vaxtorin Team
// The real program with a notification area that speaks D-Bus (StatusNotifierItem), as today's
// desktops have: the test is the area's watcher on a session bus of its own. Boss mode registers an
// item and hides the window; the item's activation brings the window back and the item goes; the
// watcher going away brings a hidden window back.
#include <QDBusConnection>
#include <QDBusConnectionInterface>
#include <QDBusMessage>
#include <QDBusReply>
#include <QTemporaryDir>
#include <QtTest>

#include "game_process.h"

using namespace vaxtorin::testing;

namespace {

const QString kWatcherService = QStringLiteral("org.kde.StatusNotifierWatcher");
const QString kWatcherPath = QStringLiteral("/StatusNotifierWatcher");

}  // namespace

// The notification area's watcher: it records the items that register, and says a host is there.
class Watcher : public QObject {
  Q_OBJECT
  Q_CLASSINFO("D-Bus Interface", "org.kde.StatusNotifierWatcher")
  Q_PROPERTY(QStringList RegisteredStatusNotifierItems READ items)
  Q_PROPERTY(bool IsStatusNotifierHostRegistered READ hostRegistered)
  Q_PROPERTY(int ProtocolVersion READ protocolVersion)

 public:
  QStringList items() const { return items_; }
  bool hostRegistered() const { return true; }
  int protocolVersion() const { return 0; }
  // The bus name of the last item that registered, and the number registered so far.
  QString lastItem() const { return items_.isEmpty() ? QString() : items_.last(); }
  int registrations() const { return static_cast<int>(items_.size()); }

 public slots:
  void RegisterStatusNotifierItem(const QString& service) {
    items_ << service;
    emit StatusNotifierItemRegistered(service);
  }
  void RegisterStatusNotifierHost(const QString&) {}

 signals:
  void StatusNotifierItemRegistered(const QString& service);
  void StatusNotifierItemUnregistered(const QString& service);
  void StatusNotifierHostRegistered();

 private:
  QStringList items_;
};

class TrayDBusTest : public QObject {
  Q_OBJECT

 private:
  QTemporaryDir dir_;
  QProcess game_;
  QString windowId_;
  Watcher watcher_;

  QDBusConnection Bus() const { return QDBusConnection::sessionBus(); }
  bool OnTheBus(const QString& name) const { return Bus().interface()->isServiceRegistered(name).value(); }
  bool MainWindowShown() {
    return Xdotool({"search", "--onlyvisible", "--pid", QString::number(game_.processId())})
        .split('\n', Qt::SkipEmptyParts)
        .contains(windowId_);
  }
  bool StartWatcher() {
    return Bus().registerObject(kWatcherPath, &watcher_,
                                QDBusConnection::ExportAllSlots | QDBusConnection::ExportAllSignals |
                                    QDBusConnection::ExportAllProperties) &&
           Bus().registerService(kWatcherService);
  }
  // A typed letter in boss mode: the window goes once an item has registered.
  void HideWithALetter(const char* letter) {
    const int before = watcher_.registrations();
    Xdotool({"windowfocus", "--sync", windowId_});
    Xdotool({"key", letter});
    QTRY_COMPARE_WITH_TIMEOUT(watcher_.registrations(), before + 1, CeilingMs());
    QTRY_VERIFY_WITH_TIMEOUT(!MainWindowShown(), CeilingMs());
  }

 private slots:
  void initTestCase() {
    if (!Bus().isConnected()) QSKIP("no session bus");
    QVERIFY(StartWatcher());
    windowId_ = StartGame(dir_, game_, "[Vaxtorin]\r\njoshi=1\r\n");
    QVERIFY(!windowId_.isEmpty());
    Xdotool({"mousemove", "--window", windowId_, "100", "60", "click", "1"});  // "新規ゲーム開始": the keys go to the window
    QTRY_VERIFY_WITH_TIMEOUT(ShowsBoard(windowId_), CeilingMs());
  }
  void cleanupTestCase() {
    game_.kill();
    game_.waitForFinished();
  }

  void aTypedLetterRegistersAnItemThatShowsTheProgramAndHidesTheWindow() {
    HideWithALetter("a");
    const QString item = watcher_.lastItem();
    QVERIFY(OnTheBus(item));
    QDBusMessage get = QDBusMessage::createMethodCall(item, QStringLiteral("/StatusNotifierItem"),
                                                      QStringLiteral("org.freedesktop.DBus.Properties"),
                                                      QStringLiteral("Get"));
    get << QStringLiteral("org.kde.StatusNotifierItem") << QStringLiteral("Status");
    const QDBusReply<QVariant> status = Bus().call(get);
    QVERIFY2(status.isValid(), qPrintable(status.error().message()));
    QCOMPARE(status.value().toString(), QStringLiteral("Active"));
  }

  void activatingTheItemBringsTheWindowBackAndTheItemGoes() {
    const QString item = watcher_.lastItem();
    QVERIFY(OnTheBus(item));
    QDBusMessage activate = QDBusMessage::createMethodCall(item, QStringLiteral("/StatusNotifierItem"),
                                                           QStringLiteral("org.kde.StatusNotifierItem"),
                                                           QStringLiteral("Activate"));
    activate << 0 << 0;
    Bus().call(activate, QDBus::NoBlock);
    QTRY_VERIFY_WITH_TIMEOUT(MainWindowShown(), CeilingMs());
    QTRY_VERIFY_WITH_TIMEOUT(!OnTheBus(item), CeilingMs());
  }

  void theWatcherGoingAwayBringsAHiddenWindowBack() {
    HideWithALetter("b");
    QVERIFY(Bus().unregisterService(kWatcherService));
    Bus().unregisterObject(kWatcherPath);
    QTRY_VERIFY_WITH_TIMEOUT(MainWindowShown(), CeilingMs());
  }
};

QTEST_MAIN(TrayDBusTest)
#include "tray_dbus_test.moc"
