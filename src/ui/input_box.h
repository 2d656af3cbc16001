// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Vaxtorin Team
// A one-line input box: caption, prompt, a text field, "OK" and "キャンセル".
#pragma once

#include <QDialog>
#include <QLineEdit>
#include <functional>
#include <optional>
#include <string>

class QLabel;
class QPushButton;

namespace vaxtorin {

class InputBox : public QDialog {
  Q_OBJECT

 public:
  InputBox(const QString& caption, const QString& prompt, int maxLength, QLineEdit::EchoMode echo);

  // Shows the box centred and modal; the text on OK, nothing on Cancel, Esc or the close box. A
  // screen reader calls the box `accessibleName` where one is given, else by its caption.
  static std::optional<QString> Ask(const QString& caption, const QString& prompt, int maxLength,
                                    QLineEdit::EchoMode echo = QLineEdit::Normal,
                                    const QString& accessibleName = QString());

  // Shows the box with a masked field; on OK the field and OK wait while `check` (which may be slow)
  // runs on a thread of its own. Cancel, Esc and the close box still close the box at once: the
  // check's answer then goes nowhere. True only for OK with a text that `check` accepts.
  static bool AskPassword(const QString& caption, const QString& prompt,
                          const std::function<bool(const std::string&)>& check);

 private:
  void OkClick();

  std::function<bool(const std::string&)> check_;
  bool checking_ = false;
  QLineEdit* field_ = nullptr;
  QPushButton* ok_ = nullptr;
  QPushButton* cancel_ = nullptr;
};

}  // namespace vaxtorin
