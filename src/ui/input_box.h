// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Vaxtorin Team
// A one-line input box: caption, prompt, a text field, "OK" and "キャンセル".
#pragma once

#include <QDialog>
#include <QLineEdit>
#include <functional>
#include <optional>
#include <string>
#include <thread>

class QLabel;
class QPushButton;

namespace vaxtorin {

class InputBox : public QDialog {
  Q_OBJECT

 public:
  InputBox(const QString& caption, const QString& prompt, int maxLength, QLineEdit::EchoMode echo);
  ~InputBox() override;

  // Shows the box centred and modal; the text on OK, nothing on Cancel, Esc or the close box.
  static std::optional<QString> Ask(const QString& caption, const QString& prompt, int maxLength,
                                    QLineEdit::EchoMode echo = QLineEdit::Normal);

  // Shows the box with a masked field; on OK the box is disabled while `check` (which may be slow)
  // runs on a thread of its own. True only for OK with a text that `check` accepts.
  static bool AskPassword(const QString& caption, const QString& prompt,
                          const std::function<bool(const std::string&)>& check);

 private:
  void OkClick();

  std::function<bool(const std::string&)> check_;
  std::thread checking_;
  QLineEdit* field_ = nullptr;
  QPushButton* ok_ = nullptr;
  QPushButton* cancel_ = nullptr;
};

}  // namespace vaxtorin
