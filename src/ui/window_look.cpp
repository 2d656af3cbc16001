// What every window of the program shares.
#include "ui/window_look.h"

#include <QPainter>
#include <QPixmap>
#include <QWidget>

#include "puzzle/colour.h"
#include "ui/conversions.h"

namespace vaxtorin {

QFont GameFont(int pixelHeight) {
  QFont font;
  font.setFamilies({QStringLiteral("ＭＳ Ｐゴシック"), QStringLiteral("IPAPGothic")});
  font.setPixelSize(pixelHeight);
  return font;
}

void SetCaption(QWidget* window, const QString& caption) {
  window->setWindowTitle(caption.isEmpty() ? QStringLiteral(" ") : caption);
}

QIcon ProgramIcon() {
  // A 3 x 3 corner of a board: a plus of lit cells, the corners off.
  QIcon icon;
  for (int size : {16, 32, 64}) {
    QPixmap pixmap(size, size);
    pixmap.fill(Qt::transparent);
    QPainter painter(&pixmap);
    const int cell = size / 3;
    for (int row = 0; row < 3; ++row) {
      for (int column = 0; column < 3; ++column) {
        const bool lit = row == 1 || column == 1;
        const QRect box(column * cell, row * cell, cell - 1, cell - 1);
        painter.fillRect(box, ToQColor(lit ? kLitColour : kUnlitColour));
        painter.setPen(QColor(96, 96, 128));
        painter.drawRect(box.adjusted(0, 0, -1, -1));
      }
    }
    icon.addPixmap(pixmap);
  }
  return icon;
}

}  // namespace vaxtorin
