// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Vaxtorin Team
// What every window of the program shares.
#include "ui/window_look.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QImage>
#include <QPixmap>
#include <QTranslator>
#include <QWidget>
#include <fontconfig/fontconfig.h>
#include <memory>

#include "ui/icon_pixels.h"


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
  // Every size a title bar, a task bar and a notification area draw goes to the X server with the
  // window, so each is needed at start: they are compiled in as plain pixels (from data/icons), which
  // cost nothing to decode. The desktop's menu takes the larger ones from the icon theme, and the
  // resources keep them all.
  RegisterIconResources();
  QIcon icon;
  for (int index = 0; index < kIconPixelsCount; ++index) {
    const IconPixels& size = kIconPixels[index];
    icon.addPixmap(QPixmap::fromImage(QImage(reinterpret_cast<const uchar*>(size.pixels), size.size, size.size,
                                             QImage::Format_ARGB32_Premultiplied)));
  }
  return icon;
}

}  // namespace vaxtorin
