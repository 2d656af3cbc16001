// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Vaxtorin Team
// Draws the program's icon at every size the desktop asks for, as the PNG files in data/icons
// (data/icons/vaxtorin.svg is the same drawing). Build: the draw_icons target; run: draw_icons FOLDER.
#include <QGuiApplication>
#include <QImage>
#include <QPainter>

int main(int argc, char* argv[]) {
  QGuiApplication app(argc, argv);
  const QString folder = argc > 1 ? QString::fromLocal8Bit(argv[1]) : QStringLiteral(".");
  for (int size : {16, 24, 32, 48, 64, 128, 256}) {
    QImage image(size, size, QImage::Format_ARGB32);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.scale(size / 3.0, size / 3.0);
    for (int row = 0; row < 3; ++row) {
      for (int column = 0; column < 3; ++column) {
        const bool lit = row == 1 || column == 1;
        painter.setPen(QPen(QColor(0x60, 0x60, 0x80), 0.08));
        painter.setBrush(lit ? QColor(0xFF, 0xFF, 0xD0) : QColor(0xD0, 0xD0, 0xFF));
        painter.drawRoundedRect(QRectF(column + 0.06, row + 0.06, 0.88, 0.88), 0.12, 0.12);
      }
    }
    painter.end();
    image.save(QStringLiteral("%1/vaxtorin-%2.png").arg(folder).arg(size));
  }
  return 0;
}
