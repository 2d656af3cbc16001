// Small bridges between the program's plain types and Qt: text, colours, the font, titles, question boxes.
#pragma once

#include <QColor>
#include <QFont>
#include <QMessageBox>
#include <QString>
#include <string>

#include "puzzle/colour.h"

class QWidget;

namespace vaxtorin {

inline QString ToQString(const std::string& utf8) { return QString::fromStdString(utf8); }
inline std::string ToUtf8(const QString& text) { return text.toStdString(); }
inline QColor ToQColor(Rgb colour) { return QColor(colour.red, colour.green, colour.blue); }

// The program's font at a pixel height, with the metric-compatible fallback of Linux desktops.
QFont GameFont(int pixelHeight = 12);

// Every window and box of the program shows its caption alone. For a blank caption the window
// system would put the program's name in the title bar, so a blank caption is one space.
void SetCaption(QWidget* window, const QString& caption);

// Texts come with Windows line breaks; Qt's labels want plain newlines.
QString DisplayText(const std::string& utf8);

// The application's own message box: one OK button, every window of the program blocked while it is open.
void ShowApplicationMessage(QMessageBox::Icon icon, const QString& caption, const std::string& text);

// A Yes/No question with a question icon and a blank title, modal to `owner` only; true on Yes.
bool AskYesNo(QWidget* owner, const std::string& text);

}  // namespace vaxtorin
