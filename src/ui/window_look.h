// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Vaxtorin Team
// What every window of the program shares: the font, captions alone in the title bar, the icon.
#pragma once

#include <QFont>
#include <QIcon>
#include <QLocale>
#include <QString>
#include <QStringList>
#include <functional>

class QWidget;

namespace vaxtorin {

// The program's font at a pixel height: the first installed of the family its screens were drawn in
// and the Japanese fonts of Linux desktops that take its place.
QFont GameFont(int pixelHeight = 12);
// The families the game asks for, given which are installed: the first installed of the preferred,
// else the first two, for Qt to look through every font for the texts.
QStringList GameFamilies(const std::function<bool(const QString&)>& installed);
// Whether a font of `family` is installed, by any of its names in any language.
bool FamilyInstalled(const QString& family);

// Every window and box of the program shows its caption alone. For a blank caption the window
// system would put the program's name in the title bar, so a blank caption is one space.
void SetCaption(QWidget* window, const QString& caption);

// Qt's own texts (はい and いいえ, the file dialogs) in `locale`'s language, where Qt has them.
void InstallQtTranslations(const QLocale& locale);

// The program's icon: a corner of the board, lit and unlit cells.
QIcon ProgramIcon();

}  // namespace vaxtorin
