// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Vaxtorin Team
// The program's translation, chosen by the desktop's languages.
#include "ui/translation.h"

#include <QCoreApplication>
#include <QLocale>
#include <QTranslator>
#include <memory>
#include <string>
#include <vector>

#include "base/desktop_language.h"

namespace vaxtorin {

bool InstallProgramTranslation(const QStringList& uiLanguages) {
  // One at a time: another choice replaces it.
  static std::unique_ptr<QTranslator> installed;
  if (installed) QCoreApplication::removeTranslator(installed.get());
  installed.reset();
  std::vector<std::string> languages;
  for (const QString& language : uiLanguages) languages.push_back(language.toStdString());
  if (DesktopSpeaksJapanese(languages)) return true;
  // The translations are compiled in, under :/i18n, one vaxtorin_<language>.qm for each .ts file.
  auto translator = std::make_unique<QTranslator>();
  if (translator->load(QLocale(uiLanguages.front()), QStringLiteral("vaxtorin"), QStringLiteral("_"), QStringLiteral(":/i18n")) ||
      translator->load(QStringLiteral("vaxtorin_en"), QStringLiteral(":/i18n"))) {
    installed = std::move(translator);
    QCoreApplication::installTranslator(installed.get());
  }
  return false;
}

}  // namespace vaxtorin
