// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Vaxtorin Team
// The program's two kinds of message box: its own, and Yes/No questions owned by a window.
#pragma once

#include <QMessageBox>
#include <QString>
#include <string>

class QWidget;

namespace vaxtorin {

// The application's own message box: one OK button, every window of the program blocked while it is open.
// `accessibleName` is what a screen reader calls the box (its title stays `caption`). A screen reader
// is told `text` in the desktop's language (ui/spoken.h), in both kinds.
void ShowApplicationMessage(QMessageBox::Icon icon, const QString& caption, const std::string& text,
                            const QString& accessibleName = QString());

// A Yes/No question with a question icon and a blank title, modal to `owner` only; true on Yes.
bool AskYesNo(QWidget* owner, const std::string& text);

}  // namespace vaxtorin
