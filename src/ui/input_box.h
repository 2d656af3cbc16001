// A one-line input box: caption, prompt, a text field, "OK" and "キャンセル".
#pragma once

#include <QDialog>
#include <QLineEdit>
#include <optional>

class QLabel;
class QPushButton;

namespace vaxtorin {

class InputBox : public QDialog {
  Q_OBJECT

 public:
  InputBox(const QString& caption, const QString& prompt, int maxLength, QLineEdit::EchoMode echo);

  // Shows the box centred and modal; the text on OK, nothing on Cancel, Esc or the close box.
  static std::optional<QString> Ask(const QString& caption, const QString& prompt, int maxLength,
                                    QLineEdit::EchoMode echo = QLineEdit::Normal);

 private:
  QLineEdit* field_ = nullptr;
  QPushButton* ok_ = nullptr;
  QPushButton* cancel_ = nullptr;
};

}  // namespace vaxtorin
