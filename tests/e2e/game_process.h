// The real program for end-to-end tests: a copy in a folder of its own (so that its settings file
// stays out of the build), started on the test's X server, and the tools that drive it.
#pragma once

#include <QFile>
#include <QProcess>
#include <QRect>
#include <QTemporaryDir>
#include <QtTest>

namespace vaxtorin::testing {

inline QString RunTool(const QString& program, const QStringList& arguments) {
  QProcess tool;
  tool.start(program, arguments);
  tool.waitForFinished(10000);
  return QString::fromUtf8(tool.readAllStandardOutput()).trimmed();
}

inline QString Xdotool(const QStringList& arguments) { return RunTool(QStringLiteral("xdotool"), arguments); }

// Where a window's client area stands on the screen (xwininfo's absolute position: xdotool's
// adds the frame's offset once more).
inline QRect ClientArea(const QString& window) {
  const QString info = RunTool(QStringLiteral("xwininfo"), {"-id", window});
  const auto field = [&](const char* name) {
    return info.section(QString::fromLatin1(name), 1).section('\n', 0, 0).trimmed().toInt();
  };
  return {field("Absolute upper-left X:"), field("Absolute upper-left Y:"), field("Width:"), field("Height:")};
}

// Starts a copy of the program in `dir` (with a settings file of this plain text, when given, and
// these command-line arguments) and returns its main window's id, or nothing when no window came.
inline QString StartGame(const QTemporaryDir& dir, QProcess& game, const QByteArray& settings = {},
                         const QStringList& arguments = {}) {
  const QString binary = dir.filePath(QStringLiteral("vaxtorin"));
  if (!QFile::copy(QStringLiteral(VAXTORIN_BINARY), binary)) return {};
  if (!settings.isEmpty()) {
    QByteArray scrambled = settings;
    for (char& c : scrambled) c = static_cast<char>(static_cast<unsigned char>(c) ^ 0xA5);
    QFile file(dir.filePath(QStringLiteral("Settings.ini")));
    if (!file.open(QIODevice::WriteOnly) || file.write(scrambled) != scrambled.size()) return {};
  }
  QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
  environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("xcb"));
  game.setProcessEnvironment(environment);
  game.start(binary, arguments);
  if (!game.waitForStarted()) return {};
  return Xdotool({"search", "--sync", "--onlyvisible", "--name", "^Vaxtorin$"}).section('\n', 0, 0);
}

}  // namespace vaxtorin::testing
