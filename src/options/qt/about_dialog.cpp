// The version dialog.
#include "options/qt/about_dialog.h"

#include <QDesktopServices>
#include <QFrame>
#include <QKeyEvent>
#include <QLabel>
#include <QMouseEvent>
#include <QPushButton>
#include <QUrl>

#include "base/colour.h"
#include "ui/centring.h"
#include "ui/control_table.h"
#include "ui/conversions.h"
#include "ui/guarded.h"
#include "ui/window_look.h"

namespace vaxtorin {
namespace {

// A label at its place and size as laid out; FitToText makes it large enough for its whole text.
QLabel* MakeLabel(const char* name, const QString& text, QRect geometry, std::uint32_t windowsColour, int pixelHeight,
                  bool underline, QWidget* parent) {
  auto* label = new QLabel(text, parent);
  label->setObjectName(QString::fromUtf8(name));
  QFont font = GameFont(pixelHeight);
  font.setBold(true);
  font.setUnderline(underline);
  label->setFont(font);
  QPalette colours = label->palette();
  colours.setColor(QPalette::WindowText, ToQColor(FromWindowsColour(windowsColour)));
  label->setPalette(colours);
  label->setGeometry(geometry);
  return label;
}

// The fonts of a Linux desktop draw a little wider and lower than the layout's: a label grows from
// its place to show its whole text.
void FitToText(QLabel* label) { label->resize(label->size().expandedTo(label->sizeHint())); }

constexpr std::uint32_t kLinkColour = 0x800000;        // navy
constexpr std::uint32_t kVisitedLinkColour = 0x000080;  // maroon

using H = AboutHandlers;

constexpr ButtonRow<H> kButton1 = {"Button1", "閉じる", {80, 104, 75, 25}, &H::Button1Click};

}  // namespace

AboutDialog::AboutDialog() : QDialog(nullptr, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint) {
  setObjectName(QStringLiteral("About"));
  SetCaption(this, QStringLiteral("バージョン情報"));
  setFont(GameFont());
  setFixedSize(232, 135);
  setModal(true);

  auto* panel1 = new QFrame(this);
  panel1->setObjectName(QStringLiteral("Panel1"));
  panel1->setFrameStyle(QFrame::Box | QFrame::Plain);
  panel1->setLineWidth(1);
  panel1->setGeometry(8, 8, 217, 89);
  MakeLabel("Label1", QStringLiteral("Vaxtorin"), {24, 8, 158, 21}, 0x008000, 21, false, panel1);
  MakeLabel("Label2", ToQString(kVersionText), {152, 32, 44, 16}, 0x008080, 16, false, panel1);
  link_ = MakeLabel("URLLabel1", ToQString(kCreditLine), {8, 64, 193, 13}, kLinkColour, 13, true, panel1);
  link_->setCursor(Qt::PointingHandCursor);
  link_->installEventFilter(this);

  QPushButton* button1 = AddButton(this, kButton1, handlers_);
  button1->setDefault(true);
  button1->setFocus();
}

void AboutDialog::ShowModal() {
  if (lastPosition_) move(*lastPosition_);
  else CentreByFrameWhenShown(this);
  exec();
  lastPosition_ = pos();
}

void AboutDialog::ShowLinkVisited() {
  QPalette colours = link_->palette();
  colours.setColor(QPalette::WindowText, ToQColor(FromWindowsColour(kVisitedLinkColour)));
  link_->setPalette(colours);
}

void AboutDialog::showEvent(QShowEvent* event) {
  // Measuring the bold text loads its fonts: done when the dialog is first shown, not at start-up.
  if (!labelsFitted_) {
    for (QLabel* label : findChildren<QLabel*>()) FitToText(label);
    labelsFitted_ = true;
  }
  QDialog::showEvent(event);
}

void AboutDialog::keyPressEvent(QKeyEvent* event) {
  // Esc does not close this dialog: only its button does.
  if (event->key() == Qt::Key_Escape) {
    event->accept();
    return;
  }
  QDialog::keyPressEvent(event);
}

bool AboutDialog::eventFilter(QObject* watched, QEvent* event) {
  if (watched == link_ && event->type() == QEvent::MouseButtonRelease &&
      static_cast<QMouseEvent*>(event)->button() == Qt::LeftButton &&
      link_->rect().contains(static_cast<QMouseEvent*>(event)->position().toPoint())) {
    Guarded(Runs(handlers_, &H::URLLabel1Click));
    return true;
  }
  return QDialog::eventFilter(watched, event);
}

void DesktopLinkOpener::Open(const std::string& address) {
  const QString text = ToQString(address);
  QDesktopServices::openUrl(text.startsWith('/') ? QUrl::fromLocalFile(text) : QUrl(text));
}

}  // namespace vaxtorin
