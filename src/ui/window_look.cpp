// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Vaxtorin Team
// What every window of the program shares.
#include "ui/window_look.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QImageReader>
#include <QPixmap>
#include <QTranslator>
#include <QWidget>
#include <memory>


// The icons compiled in live in this static library: registering them here keeps them linked.
static void RegisterIconResources() { Q_INIT_RESOURCE(icons); }

namespace vaxtorin {

QFont GameFont(int pixelHeight) {
  QFont font;
  font.setFamilies({QStringLiteral("ＭＳ Ｐゴシック"), QStringLiteral("IPAPGothic")});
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
