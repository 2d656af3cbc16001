// The application's error handler.
#include "ui/guarded.h"

#include <QMessageBox>

#include "ui/message_boxes.h"

namespace vaxtorin {

void ShowError(const std::string& message) {
  ShowApplicationMessage(QMessageBox::Critical, QStringLiteral("Vaxtorin"), message);
}

}  // namespace vaxtorin
