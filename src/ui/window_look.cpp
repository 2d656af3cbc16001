// What every window of the program shares.
#include "ui/window_look.h"

#include <QWidget>


// The icons compiled in live in this static library: registering them here keeps them linked.
static void RegisterIconResources() { Q_INIT_RESOURCE(icons); }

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
  // Compiled in from data/icons; each size is read when first drawn.
  RegisterIconResources();
  QIcon icon;
  for (int size : {16, 24, 32, 48, 64, 128, 256}) icon.addFile(QStringLiteral(":/icons/vaxtorin-%1.png").arg(size), QSize(size, size));
  return icon;
}

}  // namespace vaxtorin
