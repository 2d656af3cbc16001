// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Vaxtorin Team
// A one-line input box.
#include "ui/input_box.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QRegularExpression>
#include <QThread>
#include <QVBoxLayout>
#include <atomic>
#include <memory>

#include "ui/answer_on_key_up.h"
#include "ui/centring.h"
#include "ui/spoken.h"
#include "ui/window_look.h"

namespace vaxtorin {

// Builds a modal box around one text field and runs it for a single answer. Ask and AskPassword
// each make a box on the stack, centre it before it shows, and block in exec() until it closes. OK
// ends in OkClick, which accepts at once when no check is set; otherwise the check runs on a
// worker thread, and its result closes the box through done().
InputBox::InputBox(const QString& caption, const QString& prompt, int maxLength, QLineEdit::EchoMode echo)
    : QDialog(nullptr, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint) {
  SetCaption(this, caption);
  setFont(GameFont());
  setWindowModality(Qt::ApplicationModal);
  auto* layout = new QVBoxLayout(this);
  auto* label = new QLabel(prompt, this);
  label->setAccessibleName(Spoken(prompt.toStdString()));
  layout->addWidget(label);
  field_ = new QLineEdit(this);
  field_->setObjectName(QStringLiteral("Field"));
  label->setBuddy(field_);  // screen readers read the field as labelled by the prompt
  field_->setAccessibleName(label->accessibleName());
  field_->setMaxLength(maxLength);
  field_->setEchoMode(echo);
  field_->setMinimumWidth(240);
  // One line: a pasted text ends at its first line break.
  connect(field_, &QLineEdit::textChanged, field_, [this](const QString& text) {
    const qsizetype lineBreak = text.indexOf(QRegularExpression(QStringLiteral("[\\r\\n]")));
    // setText raises textChanged again, but the shortened text has no break left, so the second
    // call stops here. "ab\r\ncd" breaks at index 2 and becomes "ab".
    if (lineBreak >= 0) field_->setText(text.left(lineBreak));
  });
  layout->addWidget(field_);
  auto* buttons = new QHBoxLayout;
  buttons->addStretch();
  ok_ = new QPushButton(QStringLiteral("OK"), this);
  ok_->setObjectName(QStringLiteral("OK"));
  cancel_ = new QPushButton(QStringLiteral("キャンセル"), this);
  cancel_->setAccessibleName(Spoken(QT_TRANSLATE_NOOP("Vaxtorin", "キャンセル")));
  cancel_->setObjectName(QStringLiteral("Cancel"));
  ok_->setDefault(true);
  buttons->addWidget(ok_);
  buttons->addWidget(cancel_);
  layout->addLayout(buttons);
  connect(ok_, &QPushButton::clicked, this, &InputBox::OkClick);
  connect(cancel_, &QPushButton::clicked, this, &QDialog::reject);
  // Must follow the layout's last addition, since the size hint counts what is in it by then.
  setFixedSize(sizeHint());
  AnswerAsTheKeyComesUp(this);
  field_->setFocus();
}

void InputBox::OkClick() {
  if (!check_) {
    accept();
    return;
  }
  if (checking_) return;
  // Stays set for good: either result of the check closes the box, so a refused text gets no
  // second try in it.
  checking_ = true;
  field_->setEnabled(false);
  ok_->setEnabled(false);
  cancel_->setFocus();
  // The thread owns what it needs; a box closed meanwhile drops the connection, and the thread's
  // object goes once it ends.
  auto accepted = std::make_shared<std::atomic<bool>>(false);
  // The text is read here, on the window's thread, before the worker starts. After a Cancel the
  // copied check may still be running when AskPassword has returned, so anything it refers to must
  // outlive that call.
  QThread* thread = QThread::create([accepted, check = check_, typed = field_->text().toStdString()] { *accepted = check(typed); });
  // With the box as context, this runs on the box's thread, where widgets may be touched. The
  // shared flag was written before the thread finished.
  connect(thread, &QThread::finished, this, [this, accepted] { done(*accepted ? Accepted : Rejected); });
  connect(thread, &QThread::finished, thread, &QObject::deleteLater);
  thread->start();
}

bool InputBox::AskPassword(const QString& caption, const QString& prompt,
                           const std::function<bool(const std::string&)>& check) {
  InputBox box(caption, prompt, 255, QLineEdit::Password);
  box.check_ = check;
  CentreByFrameWhenShown(&box);
  return box.exec() == QDialog::Accepted;
}

std::optional<QString> InputBox::Ask(const QString& caption, const QString& prompt, int maxLength,
                                     QLineEdit::EchoMode echo, const QString& accessibleName) {
  InputBox box(caption, prompt, maxLength, echo);
  if (!accessibleName.isEmpty()) box.setAccessibleName(accessibleName);
  CentreByFrameWhenShown(&box);
  if (box.exec() != QDialog::Accepted) return std::nullopt;
  // OK on an empty field gives an empty string, which callers can tell from the nullopt of a
  // cancelled box.
  return box.field_->text();
}

}  // namespace vaxtorin
