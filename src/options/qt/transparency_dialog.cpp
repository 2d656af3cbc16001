// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Vaxtorin Team
// The transparency dialog.
#include "options/qt/transparency_dialog.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QKeyEvent>
#include <QLabel>
#include <QScrollBar>

#include "ui/accessible_roles.h"
#include "ui/qt_key_press.h"
#include "ui/centring.h"
#include "ui/spoken.h"
#include "ui/window_look.h"

namespace vaxtorin {
namespace {

// What screen readers are told of the dialog beside what it draws: the slider's name, and how the
// dialog closes, after its two ends ("薄く", "濃く") that it reads whole.
constexpr const char* kSliderName = QT_TRANSLATE_NOOP("Vaxtorin", "透明度");
constexpr const char* kHowItCloses = QT_TRANSLATE_NOOP("Vaxtorin", "Alt+F4で閉じます");

}  // namespace

// The slider: its keys move it as SliderMoveFor says.
class Toumeido : public QScrollBar {
  Q_OBJECT

 public:
  using QScrollBar::QScrollBar;

 protected:
  void keyPressEvent(QKeyEvent* event) override {
    switch (SliderMoveFor(ToKeyPress(*event).key)) {
      case SliderMove::Lower: triggerAction(SliderSingleStepSub); break;
      case SliderMove::Raise: triggerAction(SliderSingleStepAdd); break;
      case SliderMove::ToMinimum: triggerAction(SliderToMinimum); break;
      case SliderMove::ToMaximum: triggerAction(SliderToMaximum); break;
      case SliderMove::None: QScrollBar::keyPressEvent(event); return;
    }
    event->accept();
  }
};

namespace {

// The slider as screen readers see it: a scroll bar whose value is the opacity level on its own
// scale, 0 (clear) to 255 (opaque), so that a screen reader that says a value as a share of its range
// says how opaque the window is; the slider itself goes no lower than 5.
class ToumeidoAccessible : public QAccessibleWidget, public QAccessibleValueInterface {
 public:
  explicit ToumeidoAccessible(Toumeido* slider) : QAccessibleWidget(slider, QAccessible::ScrollBar) {}
  QScrollBar* slider() const { return static_cast<QScrollBar*>(widget()); }

  void* interface_cast(QAccessible::InterfaceType type) override {
    if (type == QAccessible::ValueInterface) return static_cast<QAccessibleValueInterface*>(this);
    return QAccessibleWidget::interface_cast(type);
  }
  QString text(QAccessible::Text kind) const override {
    if (kind == QAccessible::Value) return QString::number(slider()->value());
    return QAccessibleWidget::text(kind);
  }
  QVariant currentValue() const override { return slider()->value(); }
  void setCurrentValue(const QVariant& value) override { slider()->setValue(value.toInt()); }
  QVariant maximumValue() const override { return 255; }
  QVariant minimumValue() const override { return 0; }
  QVariant minimumStepSize() const override { return slider()->singleStep(); }
};

QAccessibleInterface* ToumeidoFactory(const QString& className, QObject* object) {
  if (className == QLatin1String("vaxtorin::Toumeido") && object && object->isWidgetType()) {
    return new ToumeidoAccessible(static_cast<Toumeido*>(object));
  }
  return nullptr;
}

}  // namespace

QtTransparencyDialog::QtTransparencyDialog()
    : QDialog(nullptr, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint |
                           Qt::WindowStaysOnTopHint) {
  static const bool accessible = (QAccessible::installFactory(ToumeidoFactory), true);
  (void)accessible;
  setObjectName(QStringLiteral("Toumei"));
  SetCaption(this, QStringLiteral("透明度変更"));
  setAccessibleName(Spoken(QT_TRANSLATE_NOOP("Vaxtorin", "透明度変更")));
  setFont(GameFont());
  setFixedSize(233, 34);

  auto* light = new QLabel(QStringLiteral("薄く"), this);
  light->setAccessibleName(Spoken(QT_TRANSLATE_NOOP("Vaxtorin", "薄く")));
  light->setGeometry(4, 11, 26, 12);
  toumeido_ = new Toumeido(Qt::Horizontal, this);
  toumeido_->setObjectName(QStringLiteral("Toumeido"));
  toumeido_->setAccessibleName(Spoken(kSliderName));
  toumeido_->setGeometry(32, 9, 169, 16);
  toumeido_->setRange(kSliderMinimum, kSliderMaximum);
  toumeido_->setSingleStep(1);
  toumeido_->setPageStep(1);
  toumeido_->setValue(OptionsModel{}.alphaBlendValue);  // replaced each time the dialog opens
  toumeido_->setFocusPolicy(Qt::StrongFocus);
  auto* dark = new QLabel(QStringLiteral("濃く"), this);
  dark->setAccessibleName(Spoken(QT_TRANSLATE_NOOP("Vaxtorin", "濃く")));
  dark->setGeometry(205, 11, 26, 12);
  toumeido_->setFocus();

  connect(toumeido_, &QScrollBar::valueChanged, this, &QtTransparencyDialog::ToumeidoChange);

  setAccessibleDescription(Spoken(kHowItCloses));
  ReadWholeWhenShown(this);
}

void QtTransparencyDialog::ShowModal() {
  CentreByFrameWhenShown(this);
  exec();
}

void QtTransparencyDialog::SetSliderPosition(int position) { toumeido_->setValue(position); }

void QtTransparencyDialog::keyPressEvent(QKeyEvent* event) {
  if (event->key() == Qt::Key_Escape) {
    event->accept();
    return;
  }
  QDialog::keyPressEvent(event);
}

void QtTransparencyDialog::showEvent(QShowEvent* event) {
  QDialog::showEvent(event);
  toumeido_->setFocus();
  emit FormShow();
}

}  // namespace vaxtorin

#include "transparency_dialog.moc"
