// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Vaxtorin Team
// The version dialog.
#include "about/qt/version_dialog.h"

#include <QFrame>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>

#include "base/colour.h"
#include "ui/accessible_roles.h"
#include "ui/centring.h"
#include "ui/control_table.h"
#include "ui/conversions.h"
#include "ui/link_label.h"
#include "ui/window_look.h"

namespace vaxtorin {
namespace {

// A label at its place and size as laid out; FitToText makes it large enough for its whole text.
void StyleLabel(QLabel* label, const char* name, QRect geometry, std::uint32_t windowsColour, int pixelHeight,
                bool underline) {
  label->setObjectName(QString::fromUtf8(name));
  QFont font = GameFont(pixelHeight);
  font.setBold(true);
  font.setUnderline(underline);
  label->setFont(font);
  QPalette colours = label->palette();
  colours.setColor(QPalette::WindowText, ToQColor(FromWindowsColour(windowsColour)));
  label->setPalette(colours);
  label->setGeometry(geometry);
}

QLabel* MakeLabel(const char* name, const QString& text, QRect geometry, std::uint32_t windowsColour, int pixelHeight,
                  QWidget* parent) {
  auto* label = new QLabel(text, parent);
  StyleLabel(label, name, geometry, windowsColour, pixelHeight, false);
  return label;
}

// The fonts of a Linux desktop draw a little wider and lower than the layout's: a label grows from
// its place to show its whole text.
void FitToText(QLabel* label) { label->resize(label->size().expandedTo(label->sizeHint())); }

constexpr std::uint32_t kLinkColour = 0x800000;        // navy
constexpr std::uint32_t kVisitedLinkColour = 0x000080;  // maroon
// The desktop's button face that the panel's colours were chosen for: the panel keeps it under any
// theme, so that its fixed colours stay readable on a dark one.
constexpr std::uint32_t kLightFace = 0xF0F0F0;

constexpr ButtonRow kButton1 = {"Button1", QT_TRANSLATE_NOOP("Vaxtorin", "閉じる"), {80, 104, 75, 25}};
constexpr const char* kLinkName = "URLLabel1";

}  // namespace

QtVersionDialog::QtVersionDialog() : QDialog(nullptr, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint) {
  setObjectName(QStringLiteral("About"));
  SetCaption(this, QStringLiteral("バージョン情報"));
  setAccessibleName(Spoken(QT_TRANSLATE_NOOP("Vaxtorin", "バージョン情報")));
  setFont(GameFont());
  setFixedSize(232, 135);
  setModal(true);

  auto* panel1 = new QFrame(this);
  panel1->setObjectName(QStringLiteral("Panel1"));
  panel1->setFrameStyle(QFrame::Box | QFrame::Plain);
  panel1->setLineWidth(1);
  panel1->setGeometry(8, 8, 217, 89);
  QPalette face = panel1->palette();
  face.setColor(QPalette::Window, ToQColor(FromWindowsColour(kLightFace)));
  panel1->setPalette(face);
  panel1->setAutoFillBackground(true);
  MakeLabel("Label1", QStringLiteral("Vaxtorin"), {24, 8, 158, 21}, 0x008000, 21, panel1);
  MakeLabel("Label2", ToQString(VersionLabelText()), {152, 32, 44, 16}, 0x008080, 16, panel1);
  link_ = new LinkLabel(ToQString(kCreditLine), panel1);
  StyleLabel(link_, kLinkName, {8, 64, 193, 13}, kLinkColour, 13, true);
  LinkLabel::InstallAccessibility();
  link_->setAccessibleName(Spoken(kCreditLine));  // after the link's own accessibility is in place
  connect(link_, &LinkLabel::activated, this, [this] { ControlUsed(kLinkName); });

  QPushButton* button1 = AddButton(this, kButton1, this);
  button1->setDefault(true);
  setTabOrder(button1, link_);
  button1->setFocus();

  // A screen reader reads the dialog whole as it shows: the name, the version and the credit line.
  ReadWholeWhenShown(this);
}

std::vector<const char*> QtVersionDialog::ControlNames() { return {kButton1.name, kLinkName}; }

void QtVersionDialog::ShowModal() {
  if (lastPosition_) move(*lastPosition_);
  else CentreByFrameWhenShown(this);
  exec();
  lastPosition_ = pos();
}

void QtVersionDialog::ShowLinkVisited() {
  QPalette colours = link_->palette();
  colours.setColor(QPalette::WindowText, ToQColor(FromWindowsColour(kVisitedLinkColour)));
  link_->setPalette(colours);
}

void QtVersionDialog::showEvent(QShowEvent* event) {
  // Measuring the bold text loads its fonts: done when the dialog is first shown, not at start-up.
  if (!labelsFitted_) {
    for (QLabel* label : findChildren<QLabel*>()) FitToText(label);
    labelsFitted_ = true;
  }
  QDialog::showEvent(event);
}

void QtVersionDialog::keyPressEvent(QKeyEvent* event) {
  // Esc does not close this dialog: only its button does.
  if (event->key() == Qt::Key_Escape) {
    event->accept();
    return;
  }
  QDialog::keyPressEvent(event);
}

}  // namespace vaxtorin
