// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Vaxtorin Team
// A link.
#include "ui/link_label.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QStyleOptionFocusRect>
#include <QStylePainter>

namespace vaxtorin {
namespace {

// Makes a text label act as a link for mouse, keyboard and screen reader alike. A left click,
// Return, Enter or Space, and a screen reader's press action all end in Activate(). The accessible
// interface comes from a factory that InstallAccessibility registers with Qt, and it works
// directly on the label.
class LinkAccessible : public QAccessibleWidget {
 public:
  explicit LinkAccessible(LinkLabel* link) : QAccessibleWidget(link, QAccessible::Link) {}
  QString text(QAccessible::Text kind) const override {
    // Its name as the program tells it (in the desktop's language), else its text.
    if (kind == QAccessible::Name) {
      return widget()->accessibleName().isEmpty() ? static_cast<LinkLabel*>(widget())->text() : widget()->accessibleName();
    }
    return QAccessibleWidget::text(kind);
  }
  QStringList actionNames() const override { return {pressAction()}; }
  void doAction(const QString& action) override {
    if (action == pressAction()) static_cast<LinkLabel*>(widget())->Activate();
  }
};

QAccessibleInterface* LinkAccessibleFactory(const QString& className, QObject* object) {
  // Qt passes the meta-object's class name, namespace included, so renaming either means changing
  // this string too; otherwise links would be presented as ordinary labels.
  if (className == QLatin1String("vaxtorin::LinkLabel") && object && object->isWidgetType()) {
    return new LinkAccessible(static_cast<LinkLabel*>(object));
  }
  return nullptr;
}

}  // namespace

LinkLabel::LinkLabel(const QString& text, QWidget* parent) : QLabel(text, parent) {
  setCursor(Qt::PointingHandCursor);
  // A plain QLabel takes no focus; without this neither Tab nor a click would bring keys here or
  // show the focus frame.
  setFocusPolicy(Qt::StrongFocus);
}

void LinkLabel::InstallAccessibility() {
  static const bool installed = (QAccessible::installFactory(LinkAccessibleFactory), true);
  (void)installed;
}

void LinkLabel::keyPressEvent(QKeyEvent* event) {
  if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter || event->key() == Qt::Key_Space) {
    event->accept();
    Activate();
    return;
  }
  QLabel::keyPressEvent(event);
}

void LinkLabel::mouseReleaseEvent(QMouseEvent* event) {
  QLabel::mouseReleaseEvent(event);
  // Qt sends the release to the widget that was pressed, even if the pointer has left it; dragging
  // off the link before letting go therefore cancels the click.
  if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint())) Activate();
}

void LinkLabel::paintEvent(QPaintEvent* event) {
  QLabel::paintEvent(event);
  if (!hasFocus()) return;
  // The style's own focus frame around the text, as a focused button shows one.
  QStylePainter painter(this);
  QStyleOptionFocusRect option;
  option.initFrom(this);
  // The frame hugs the text, one pixel wider on each side, but stays inside the label. Text 40
  // wide at x 0 gives -1 to 41, cut to 0 to 41.
  option.rect = contentsRect().intersected(fontMetrics().boundingRect(contentsRect(), int(alignment()), text()).adjusted(-1, 0, 1, 0));
  painter.drawPrimitive(QStyle::PE_FrameFocusRect, option);
}

}  // namespace vaxtorin
