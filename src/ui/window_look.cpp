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
#include <fontconfig/fontconfig.h>
#include <memory>


// The icons compiled in live in this static library: registering them here keeps them linked.
static void RegisterIconResources() { Q_INIT_RESOURCE(icons); }

namespace vaxtorin {

QStringList GameFamilies(const std::function<bool(const QString&)>& installed) {
  // The family the screens were drawn in, then the Japanese gothic fonts of Linux desktops in the
  // order fontconfig picks them for the game's texts when the first is missing.
  static const QString kPreferred[] = {QStringLiteral("ＭＳ Ｐゴシック"), QStringLiteral("IPAPGothic"),
                                       QStringLiteral("VL Gothic"), QStringLiteral("Noto Sans CJK JP")};
  for (const QString& family : kPreferred) {
    if (installed(family)) return {family};
  }
  // None of them: the first two, and Qt asks fontconfig for any font that draws the text.
  return {kPreferred[0], kPreferred[1]};
}

bool FamilyInstalled(const QString& family) {
  // Fontconfig knows each family by its names in every language ("IPAPGothic" and "IPA Pゴシック"),
  // while Qt lists only the one of the player's language: ask fontconfig for the fonts of that name,
  // and for nothing else of them.
  const QByteArray name = family.toUtf8();
  FcPattern* pattern = FcPatternCreate();
  FcPatternAddString(pattern, FC_FAMILY, reinterpret_cast<const FcChar8*>(name.constData()));
  FcObjectSet* objects = FcObjectSetBuild(FC_FAMILY, nullptr);
  FcFontSet* fonts = FcFontList(nullptr, pattern, objects);
  const bool found = fonts != nullptr && fonts->nfont > 0;
  if (fonts != nullptr) FcFontSetDestroy(fonts);
  FcObjectSetDestroy(objects);
  FcPatternDestroy(pattern);
  return found;
}

QFont GameFont(int pixelHeight) {
  // A family that is not installed costs a search through every font the machine has, for each
  // text drawn: the families are chosen once, from fontconfig's own names of the installed ones.
  static const QStringList families = GameFamilies(FamilyInstalled);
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
