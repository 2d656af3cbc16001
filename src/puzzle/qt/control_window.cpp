// The administrator window.
#include "puzzle/qt/control_window.h"

#include <QLabel>

#include "app/qt/qt_support.h"
#include "puzzle/control_labels.h"

namespace vaxtorin {

// Lays out one label for each cell, in rows of kBoardWidth, first without marks; ShowMarks later
// rewrites the same labels in place.
ControlWindow::ControlWindow()
    : QWidget(nullptr, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint) {
  SetCaption(this, QStringLiteral("Control Window for Administrator"));
  setFont(GameFont());
  setFixedSize(329, 122);
  for (int cell = 1; cell <= kCellCount; ++cell) {
    auto* text = new QLabel(ToQString(ControlLabelText(cell, std::nullopt)), this);
    // Cells count from 1, hence the subtraction: cell 1 stands at (8, 8), and cell kBoardWidth + 1
    // starts the second row at (8, 32).
    text->move(8 + 64 * ((cell - 1) % kBoardWidth), 8 + 24 * ((cell - 1) / kBoardWidth));
    text->adjustSize();
    labels_[static_cast<std::size_t>(cell - 1)] = text;
  }
}

void ControlWindow::ShowMarks(const GeneratorMarks& marks) {
  for (int cell = 1; cell <= kCellCount; ++cell) {
    label(cell)->setText(ToQString(ControlLabelText(cell, marks)));
    // No layout resizes the labels, so longer text would be cut off without this.
    label(cell)->adjustSize();
  }
}

}  // namespace vaxtorin
