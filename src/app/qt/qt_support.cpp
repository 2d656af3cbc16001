// Small bridges between the program's plain types and Qt.
#include "app/qt/qt_support.h"

#include <QMessageBox>
#include <QWidget>

namespace vaxtorin {

QFont GameFont(int pixelHeight) {
  QFont font;
  font.setFamilies({QStringLiteral("ＭＳ Ｐゴシック"), QStringLiteral("IPAPGothic")});
  // The size is in pixels, not points, so the font's height does not follow the screen's DPI
  // setting.
  font.setPixelSize(pixelHeight);
  return font;
}

void SetCaption(QWidget* window, const QString& caption) {
  window->setWindowTitle(caption.isEmpty() ? QStringLiteral(" ") : caption);
}

// Only the pair is replaced: "a\r\nb" becomes "a\nb", and a lone "\r" or "\n" stays.
QString DisplayText(const std::string& utf8) { return ToQString(utf8).replace(QStringLiteral("\r\n"), QStringLiteral("\n")); }

void ShowApplicationMessage(QMessageBox::Icon icon, const QString& caption, const std::string& text) {
  QMessageBox box(icon, QString(), DisplayText(text), QMessageBox::Ok);
  SetCaption(&box, caption);
  // The box has no parent, so window modality would leave the other windows usable.
  box.setWindowModality(Qt::ApplicationModal);
  box.exec();
}

bool AskYesNo(QWidget* owner, const std::string& text) {
  QMessageBox box(QMessageBox::Question, QString(), DisplayText(text), QMessageBox::Yes | QMessageBox::No, owner);
  SetCaption(&box, QString());
  box.setDefaultButton(QMessageBox::Yes);
  box.setWindowModality(owner ? Qt::WindowModal : Qt::ApplicationModal);
  // Escape or closing the box counts as No, Qt's escape button here; Enter at once answers Yes,
  // the default.
  return box.exec() == QMessageBox::Yes;
}

}  // namespace vaxtorin
