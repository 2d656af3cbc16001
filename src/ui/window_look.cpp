// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Vaxtorin Team
// What every window of the program shares.
#include "ui/window_look.h"

#include <QCoreApplication>
#include <QFontDatabase>
#include <QLibraryInfo>
#include <QImageReader>
#include <QPixmap>
#include <QTranslator>
#include <QWidget>
#include <memory>


// The icons compiled in live in this static library: registering them here keeps them linked.
static void RegisterIconResources() { Q_INIT_RESOURCE(icons); }

namespace vaxtorin {

QStringList GameFamilies(const QStringList& installed) {
  // The family the screens were drawn in, then the Japanese gothic fonts of Linux desktops in the
  // order fontconfig picks them for the game's texts when the first is missing. Each by every name
  // its font gives: Qt lists a family by its name in the desktop's language ("IPA Pゴシック" under
  // ja_JP, "IPAPGothic" elsewhere), and the screen is the same in every language.
  static const QStringList kPreferred[] = {{QStringLiteral("ＭＳ Ｐゴシック"), QStringLiteral("MS PGothic")},
                                           {QStringLiteral("IPAPGothic"), QStringLiteral("IPA Pゴシック")},
                                           {QStringLiteral("VL Gothic"), QStringLiteral("VL ゴシック")},
                                           {QStringLiteral("Noto Sans CJK JP")}};
  for (const QStringList& names : kPreferred) {
    for (const QString& name : names) {
      if (installed.contains(name)) return {name};
    }
  }
  // None of them: the first two, and Qt asks fontconfig for any font that draws the text.
  return {kPreferred[0].front(), kPreferred[1].front()};
}

QFont GameFont(int pixelHeight) {
  // A family that is not installed costs a search through every font the machine has, for each
  // text drawn: the families are chosen once, from the names of the installed ones (the list Qt
  // reads at its first font anyway, without resolving aliases).
  static const QStringList families = GameFamilies(QFontDatabase::families());
  QFont font;
  font.setFamilies(families);
  font.setPixelSize(pixelHeight);
  return font;
}

void SetCaption(QWidget* window, const QString& caption) {
  window->setWindowTitle(caption.isEmpty() ? QStringLiteral(" ") : caption);
}

void InstallQtTranslations(const QLocale& locale) {
  // One set at a time: another language replaces it, and one Qt lacks leaves Qt's English.
  static std::unique_ptr<QTranslator> installed;
  if (installed) QCoreApplication::removeTranslator(installed.get());
  installed = std::make_unique<QTranslator>();
  if (installed->load(locale, QStringLiteral("qtbase"), QStringLiteral("_"),
                      QLibraryInfo::path(QLibraryInfo::TranslationsPath))) {
    QCoreApplication::installTranslator(installed.get());
  }
}

QIcon ProgramIcon() {
  // Compiled in from data/icons.
  RegisterIconResources();
  QIcon icon;
  // Every size is compiled in; a window takes the sizes a title bar, a task bar and a notification
  // area draw, since every size it is given goes to the X server with it. The desktop's menu takes
  // the larger ones from the icon theme. Read as PNG and nothing else: a reader left to find the
  // format loads every image plugin to ask each whether it knows the file, a visible part of start-up.
  for (int size : {16, 24, 32, 48}) {
    QImageReader reader(QStringLiteral(":/icons/vaxtorin-%1.png").arg(size), "png");
    reader.setAutoDetectImageFormat(false);
    icon.addPixmap(QPixmap::fromImage(reader.read()));
  }
  return icon;
}

}  // namespace vaxtorin
