// The real program on a real X server with a notification area (trayer): boss mode hides the
// window to a real icon and a single click on it brings the window back; the window's opacity
// property carries the transparency level.
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QSystemTrayIcon>
#include <QTemporaryDir>
#include <QtTest>

namespace {

QString Run(const QString& program, const QStringList& arguments) {
  QProcess tool;
  tool.start(program, arguments);
  tool.waitForFinished(10000);
  return QString::fromUtf8(tool.readAllStandardOutput()).trimmed();
}

QString Xdotool(const QStringList& arguments) { return Run(QStringLiteral("xdotool"), arguments); }

QByteArray Scrambled(QByteArray bytes) {
  for (char& c : bytes) c = static_cast<char>(static_cast<unsigned char>(c) ^ 0xA5);
  return bytes;
}

}  // namespace

class TrayTest : public QObject {
  Q_OBJECT

 private:
  QTemporaryDir dir_;
  QProcess tray_;
  QProcess game_;
  QString windowId_;

  QStringList ShownWindows() {
    return Xdotool({"search", "--onlyvisible", "--pid", QString::number(game_.processId())}).split('\n', Qt::SkipEmptyParts);
  }
  bool MainWindowShown() { return ShownWindows().contains(windowId_); }
  // The program's window in the notification area: shown, and not the main window.
  QString IconWindow() {
    for (const QString& id : ShownWindows()) {
      if (id != windowId_) return id;
    }
    return {};
  }
  // _NET_WM_WINDOW_OPACITY of the main window, or nothing.
  QString Opacity() {
    return Run(QStringLiteral("xprop"), {"-id", windowId_, "_NET_WM_WINDOW_OPACITY"}).section(QStringLiteral("= "), 1);
  }

 private slots:
  void initTestCase() {
    tray_.start(QStringLiteral("trayer"), {"--edge", "top", "--align", "right", "--widthtype", "pixel", "--width", "120",
                                           "--height", "24", "--SetDockType", "false"});
    QVERIFY(tray_.waitForStarted());
    QTRY_VERIFY_WITH_TIMEOUT(QSystemTrayIcon::isSystemTrayAvailable(), 5000);

    const QString binary = dir_.filePath(QStringLiteral("vaxtorin"));
    QVERIFY(QFile::copy(QStringLiteral(VAXTORIN_BINARY), binary));
    QFile settings(dir_.filePath(QStringLiteral("Settings.ini")));
    QVERIFY(settings.open(QIODevice::WriteOnly));
    settings.write(Scrambled("[Vaxtorin]\r\nAlpha=1\r\nAlphaBlend=120\r\njoshi=1\r\n"));
    settings.close();

    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("xcb"));
    game_.setProcessEnvironment(environment);
    game_.start(binary, {});
    QVERIFY(game_.waitForStarted());
    windowId_ = Xdotool({"search", "--sync", "--onlyvisible", "--name", "^Vaxtorin$"}).section('\n', 0, 0);
    QVERIFY(!windowId_.isEmpty());
  }
  void cleanupTestCase() {
    game_.kill();
    game_.waitForFinished();
    tray_.kill();
    tray_.waitForFinished();
  }

  void theOpacityPropertyCarriesTheLevel() {
    // 120 of 255, as the property's 32-bit fraction.
    QTRY_COMPARE_WITH_TIMEOUT(Opacity(), QString::number(static_cast<quint32>(qRound64(120 / 255.0 * 0xffffffffLL))), 3000);
  }

  void aTypedLetterHidesToTheIconAndASingleClickBringsTheWindowBack() {
    Xdotool({"mousemove", "--window", windowId_, "100", "60", "click", "1"});  // "新規ゲーム開始": the keys go to the window
    QTest::qWait(300);
    Xdotool({"windowfocus", "--sync", windowId_});
    Xdotool({"key", "a"});
    QTRY_VERIFY_WITH_TIMEOUT(!MainWindowShown(), 3000);
    QString icon;
    QTRY_VERIFY_WITH_TIMEOUT(!(icon = IconWindow()).isEmpty(), 3000);

    // A double click leaves the window hidden.
    Xdotool({"mousemove", "--window", icon, "8", "8", "click", "--repeat", "2", "--delay", "80", "1"});
    QTest::qWait(1000);
    QVERIFY(!MainWindowShown());
    QVERIFY(!IconWindow().isEmpty());

    // A single click with the right button brings it back once the double-click time has passed.
    Xdotool({"mousemove", "--window", icon, "8", "8", "click", "3"});
    QTRY_VERIFY_WITH_TIMEOUT(MainWindowShown(), 3000);
    QTRY_VERIFY_WITH_TIMEOUT(IconWindow().isEmpty(), 3000);
  }

  void theNotificationAreaGoingAwayBringsAHiddenWindowBack() {
    Xdotool({"windowfocus", "--sync", windowId_});
    Xdotool({"key", "b"});
    QTRY_VERIFY_WITH_TIMEOUT(!MainWindowShown(), 3000);
    tray_.kill();
    tray_.waitForFinished();
    QTRY_VERIFY_WITH_TIMEOUT(MainWindowShown(), 5000);
  }
};

QTEST_MAIN(TrayTest)
#include "tray_test.moc"
