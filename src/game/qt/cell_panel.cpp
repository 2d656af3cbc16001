// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Vaxtorin Team
// One cell of the board.
#include "game/qt/cell_panel.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QApplication>
#include <QContextMenuEvent>
#include <QMenu>
#include <QMouseEvent>
#include <QPaintEvent>
#include <QPainter>

#include "base/colour.h"
#include "game/board.h"
#include "ui/conversions.h"

namespace vaxtorin {
namespace {

// Navy, as none of the cells' three colours is.
constexpr Rgb kCursorColour = FromWindowsColour(0x800000);
constexpr int kCursorWidth = 3;

// A cell as screen readers see it: a toggle (a check box, the toggle screen readers know) named by its
// place and the move count ("2行3列 1手目"), checked while lit, focused under the keyboard's cursor,
// which presses.
class CellAccessible : public QAccessibleWidget {
 public:
  explicit CellAccessible(CellPanel* cell) : QAccessibleWidget(cell, QAccessible::CheckBox) {
    addControllingSignal(QStringLiteral("clicked(int)"));
  }
  CellPanel* cell() const { return static_cast<CellPanel*>(widget()); }

  QString text(QAccessible::Text kind) const override {
    const int row = (cell()->cell() - 1) / kBoardWidth + 1;
    const int column = (cell()->cell() - 1) % kBoardWidth + 1;
    if (kind == QAccessible::Name) {
      const QString place = QStringLiteral("%1行%2列").arg(row).arg(column);
      return cell()->moveText().isEmpty() ? place : place + QLatin1Char(' ') + cell()->moveText();
    }
    if (kind == QAccessible::Description) return QString();  // the state is said once, as the toggle's
    return QAccessibleWidget::text(kind);
  }
  QAccessible::State state() const override {
    QAccessible::State state = QAccessibleWidget::state();
    state.checkable = true;
    state.checked = cell()->lit();
    state.focusable = true;
    state.focused = cell()->cursorShown() && QApplication::focusWidget() == cell()->window();
    if (cell()->covered()) state.invisible = true;
    return state;
  }
  QStringList actionNames() const override { return {pressAction()}; }
  void doAction(const QString& action) override {
    if (action == pressAction()) cell()->Click();
  }
};

QAccessibleInterface* CellAccessibleFactory(const QString& className, QObject* object) {
  if (className == QLatin1String("vaxtorin::CellPanel") && object && object->isWidgetType()) {
    return new CellAccessible(static_cast<CellPanel*>(object));
  }
  return nullptr;
}

// Tells screen readers that a state of the cell changed, when one listens.
void ReportStateChange(CellPanel* cell, QAccessible::State changed) {
  if (!QAccessible::isActive()) return;
  QAccessibleStateChangeEvent event(cell, changed);
  QAccessible::updateAccessibility(&event);
}

}  // namespace

CellPanel::CellPanel(int cell, std::function<QMenu*()> popupMenu, QWidget* parent)
    : QFrame(parent), cell_(cell), popupMenu_(std::move(popupMenu)) {
  setFrameStyle(QFrame::Panel | QFrame::Raised);
  setLineWidth(1);
  setCursor(Qt::PointingHandCursor);
  setFocusPolicy(Qt::NoFocus);
  // The cell draws its whole area itself, in its colour: a press changes a colour, not a palette,
  // which Qt would resolve and hand down again for each cell.
  setAttribute(Qt::WA_OpaquePaintEvent);
}

void CellPanel::InstallAccessibility() {
  static const bool installed = (QAccessible::installFactory(CellAccessibleFactory), true);
  (void)installed;
}

void CellPanel::SetColour(const QColor& colour) {
  if (colour_ == colour) return;
  colour_ = colour;
  update();  // repainted after the handler has returned
}

void CellPanel::SetCursor(bool shown) {
  if (cursor_ == shown) return;
  cursor_ = shown;
  update();
}

bool CellPanel::FocusFollowed() const {
  return cursor_ && QAccessible::isActive() && QApplication::focusWidget() == window();
}

void CellPanel::ReportFocus() {
  if (!cursor_ || covered_ || !QAccessible::isActive()) return;
  QAccessibleEvent event(this, QAccessible::Focus);
  QAccessible::updateAccessibility(&event);
}

void CellPanel::Reannounce() {
  if (!FocusFollowed()) return;
  if (QAccessibleInterface* told = QAccessible::queryAccessibleInterface(this)) {
    QAccessible::deleteAccessibleInterface(QAccessible::uniqueId(told));
  }
  ReportFocus();
}

void CellPanel::SetCovered(bool covered) {
  if (covered_ == covered) return;
  covered_ = covered;
  QAccessible::State changed;
  changed.invisible = true;
  ReportStateChange(this, changed);
}

void CellPanel::SetLit(bool lit) {
  if (lit_ == lit) return;
  lit_ = lit;
  if (FocusFollowed()) return;  // told whole with the count, after the press
  QAccessible::State changed;
  changed.checked = true;
  ReportStateChange(this, changed);
}

void CellPanel::SetMoveText(const QString& text) {
  if (moveText_ == text) return;
  moveText_ = text;
  // Every cell's name changes with it (a screen reader keeps the names it was told); the one that
  // has the focus is told whole after the press.
  if (!QAccessible::isActive() || FocusFollowed()) return;
  QAccessibleEvent event(this, QAccessible::NameChanged);
  QAccessible::updateAccessibility(&event);
}

void CellPanel::paintEvent(QPaintEvent* event) {
  {
    QPainter background(this);
    background.fillRect(event->rect(), colour_);
  }
  QFrame::paintEvent(event);
  if (!cursor_) return;
  QPainter painter(this);
  painter.setPen(QPen(ToQColor(kCursorColour), kCursorWidth, Qt::SolidLine, Qt::SquareCap, Qt::MiterJoin));
  painter.drawRect(rect().adjusted(2, 2, -3, -3));
}

void CellPanel::mousePressEvent(QMouseEvent* event) {
  pressed_ = event->button() == Qt::LeftButton;
  QFrame::mousePressEvent(event);
}

void CellPanel::mouseReleaseEvent(QMouseEvent* event) {
  const bool click = pressed_ && event->button() == Qt::LeftButton && rect().contains(event->position().toPoint());
  pressed_ = false;
  QFrame::mouseReleaseEvent(event);
  if (click) emit clicked(cell_);
}

void CellPanel::contextMenuEvent(QContextMenuEvent* event) {
  popupMenu_()->popup(event->globalPos());
  event->accept();
}

}  // namespace vaxtorin
