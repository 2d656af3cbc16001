// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Vaxtorin Team
// Writes the pixels of the icon's PNG files as C++ arrays, for the window icon that the program sets
// at start without decoding a PNG. Run by the build: icon_pixels OUTPUT.cpp SIZE=FILE.png...
#include <QFile>
#include <QImage>
#include <cstdio>

int main(int argc, char* argv[]) {
  if (argc < 3) {
    std::fputs("usage: icon_pixels OUTPUT.cpp SIZE=FILE.png...\n", stderr);
    return 2;
  }
  QString text = QStringLiteral(
      "// Written by icon_pixels from data/icons: the icon's pixels, premultiplied ARGB, row by row.\n"
      "#include \"ui/icon_pixels.h\"\n\nnamespace vaxtorin {\nnamespace {\n");
  QString table = QStringLiteral("}  // namespace\n\nconst IconPixels kIconPixels[] = {\n");
  for (int index = 2; index < argc; ++index) {
    const QString argument = QString::fromLocal8Bit(argv[index]);
    const int size = argument.section(u'=', 0, 0).toInt();
    QImage image(argument.section(u'=', 1));
    if (image.isNull() || image.size() != QSize(size, size)) {
      std::fprintf(stderr, "icon_pixels: %s is no %dx%d image\n", argv[index], size, size);
      return 1;
    }
    image = image.convertToFormat(QImage::Format_ARGB32_Premultiplied);
    text += QStringLiteral("const std::uint32_t kPixels%1[] = {").arg(size);
    for (int y = 0; y < size; ++y) {
      const auto* row = reinterpret_cast<const quint32*>(image.constScanLine(y));
      text += QStringLiteral("\n   ");
      for (int x = 0; x < size; ++x) text += QStringLiteral(" 0x%1u,").arg(row[x], 8, 16, QLatin1Char('0'));
    }
    text += QStringLiteral("\n};\n");
    table += QStringLiteral("    {%1, kPixels%1},\n").arg(size);
  }
  text += table + QStringLiteral("};\nconst int kIconPixelsCount = %1;\n\n}  // namespace vaxtorin\n").arg(argc - 2);
  QFile output(QString::fromLocal8Bit(argv[1]));
  if (!output.open(QIODevice::WriteOnly) || output.write(text.toUtf8()) < 0) {
    std::fprintf(stderr, "icon_pixels: cannot write %s\n", argv[1]);
    return 1;
  }
  return 0;
}
