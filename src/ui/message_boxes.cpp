// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Vaxtorin Team
// The program's two kinds of message box.
#include "ui/message_boxes.h"

#include <QLabel>

#include "ui/accessible_roles.h"
#include "ui/answer_on_key_up.h"
#include "ui/centring.h"
#include "ui/conversions.h"
#include "ui/spoken.h"
#include "ui/window_look.h"

namespace vaxtorin {
namespace {

// A screen reader is told the box's text in the desktop's language; the box shows it as it is.
void TellText(QMessageBox& box, const std::string& text) {
  if (auto* label = box.findChild<QLabel*>(QStringLiteral("qt_msgbox_label"))) label->setAccessibleName(Spoken(text));
}

}  // namespace

void ShowApplicationMessage(QMessageBox::Icon icon, const QString& caption, const std::string& text,
                            const QString& accessibleName) {
  QMessageBox box(icon, QString(), DisplayText(text), QMessageBox::Ok);
  SetCaption(&box, caption);
  // A box with a name of its own is a message read whole under that name, not an alert.
  if (!accessibleName.isEmpty()) {
    box.setAccessibleName(accessibleName);
    ReadWholeWhenShown(&box);
  }
  TellText(box, text);
  box.setWindowModality(Qt::ApplicationModal);
  AnswerAsTheKeyComesUp(&box);
  CentreByFrameWhenShown(&box);
  box.exec();
}

bool AskYesNo(QWidget* owner, const std::string& text) {
  QMessageBox box(QMessageBox::Question, QString(), DisplayText(text), QMessageBox::Yes | QMessageBox::No, owner);
  SetCaption(&box, QString());
  TellText(box, text);
  box.setDefaultButton(QMessageBox::Yes);
  box.setWindowModality(owner ? Qt::WindowModal : Qt::ApplicationModal);
  AnswerAsTheKeyComesUp(&box);
  CentreByFrameWhenShown(&box);
  return box.exec() == QMessageBox::Yes;
}

}  // namespace vaxtorin
