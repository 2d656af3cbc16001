// One cell of the board.
#include "app/qt/cell_panel.h"

#include <QContextMenuEvent>
#include <QMenu>
#include <QMouseEvent>

namespace vaxtorin {

// Shows one board cell as a raised panel and reports a left click, with the cell's number, once
// the button is released over it. The popup menu comes from outside and is only opened here.
CellPanel::CellPanel(int cell, QMenu* popupMenu, QWidget* parent)
    : QFrame(parent), cell_(cell), popupMenu_(popupMenu) {
  setFrameStyle(QFrame::Panel | QFrame::Raised);
  setLineWidth(1);
  setCursor(Qt::PointingHandCursor);
  setFocusPolicy(Qt::NoFocus);
  // Without this the palette's Window colour, which SetColour changes, would not be painted.
  setAutoFillBackground(true);
}

void CellPanel::SetColour(const QColor& colour) {
  QPalette colours = palette();
  // An unchanged colour causes no repaint.
  if (colours.color(QPalette::Window) == colour) return;
  colours.setColor(QPalette::Window, colour);
  setPalette(colours);  // repainted after the handler has returned
}

void CellPanel::mousePressEvent(QMouseEvent* event) {
  pressed_ = event->button() == Qt::LeftButton;
  QFrame::mousePressEvent(event);
}

void CellPanel::mouseReleaseEvent(QMouseEvent* event) {
  // Dragging off the cell before release cancels the click.
  const bool click = pressed_ && event->button() == Qt::LeftButton && rect().contains(event->position().toPoint());
  pressed_ = false;
  QFrame::mouseReleaseEvent(event);
  if (click) emit clicked(cell_);
}

void CellPanel::contextMenuEvent(QContextMenuEvent* event) {
  popupMenu_->popup(event->globalPos());
  event->accept();
}

}  // namespace vaxtorin
