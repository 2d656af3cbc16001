// The application's error handler.
#include "app/qt/error_handler.h"

#include "app/qt/qt_support.h"

namespace vaxtorin {

void ShowError(const std::string& message) {
  ShowApplicationMessage(QMessageBox::Critical, QStringLiteral("Vaxtorin"), message);
}

}  // namespace vaxtorin
