// The application's error handler.
#include "app/qt/error_handler.h"

#include <QApplication>
#include <QMessageBox>

#include "app/qt/qt_support.h"

namespace vaxtorin {

void ShowError(const std::string& message) {
  QMessageBox box(QMessageBox::Critical, QString(), DisplayText(message), QMessageBox::Ok);
  SetCaption(&box, QStringLiteral("Vaxtorin"));
  box.setWindowModality(Qt::ApplicationModal);
  box.exec();
}

}  // namespace vaxtorin
