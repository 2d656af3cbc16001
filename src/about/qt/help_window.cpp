// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Vaxtorin Team
// The program's help window.
#include "about/qt/help_window.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QAction>
#include <QTextBlock>
#include <QTextBrowser>
#include <QTextDocument>
#include <QTextLayout>
#include <QUrl>
#include <algorithm>
#include <utility>

#include "ui/centring.h"
#include "ui/window_look.h"

// The page is compiled into this static library: registering it here keeps it linked.
static void RegisterHelpResources() { Q_INIT_RESOURCE(help); }

namespace vaxtorin {

// The help's page in a window of its own, with a caret that the arrow keys move, as in a document;
// Esc and Ctrl+W close it (Ctrl+W is the desktop's own Close key on X11: a second shortcut with it
// would make the key ambiguous, and it would do nothing).
class HelpBrowser : public QTextBrowser {
  Q_OBJECT

 public:
  HelpBrowser() {
    setTextInteractionFlags(textInteractionFlags() | Qt::TextSelectableByKeyboard);
    auto* close = new QAction(this);
    close->setObjectName(QStringLiteral("CloseHelp"));
    close->setShortcuts({QKeySequence(Qt::Key_Escape), QKeySequence(Qt::CTRL | Qt::Key_W)});
    close->setShortcutContext(Qt::WindowShortcut);
    addAction(close);
    connect(close, &QAction::triggered, this, &QWidget::close);
  }
};

namespace {

// The help as screen readers see it: a document, whose text they read line by line, move through and
// select. Qt marks where a table starts and ends with characters of its own (U+FDD0, U+FDD1), which
// are read as line ends here.
class HelpAccessible : public QAccessibleWidget, public QAccessibleTextInterface {
 public:
  explicit HelpAccessible(HelpBrowser* browser) : QAccessibleWidget(browser, QAccessible::Document) {}

  void* interface_cast(QAccessible::InterfaceType type) override {
    if (type == QAccessible::TextInterface) return static_cast<QAccessibleTextInterface*>(this);
    return QAccessibleWidget::interface_cast(type);
  }
  QString text(QAccessible::Text kind) const override {
    if (kind == QAccessible::Name) return browser()->windowTitle();
    return QAccessibleWidget::text(kind);
  }
  QAccessible::State state() const override {
    QAccessible::State state = QAccessibleWidget::state();
    state.readOnly = true;
    state.focusable = true;
    return state;
  }

  // QAccessibleTextInterface, over the page's text: offsets are the document's positions.
  void selection(int index, int* start, int* end) const override {
    const QTextCursor cursor = browser()->textCursor();
    *start = index == 0 && cursor.hasSelection() ? cursor.selectionStart() : 0;
    *end = index == 0 && cursor.hasSelection() ? cursor.selectionEnd() : 0;
  }
  int selectionCount() const override { return browser()->textCursor().hasSelection() ? 1 : 0; }
  void addSelection(int start, int end) override { setSelection(0, start, end); }
  void removeSelection(int) override {
    QTextCursor cursor = browser()->textCursor();
    cursor.clearSelection();
    browser()->setTextCursor(cursor);
  }
  void setSelection(int, int start, int end) override {
    QTextCursor cursor = At(start);
    cursor.setPosition(Clamped(end), QTextCursor::KeepAnchor);
    browser()->setTextCursor(cursor);
  }
  int cursorPosition() const override { return browser()->textCursor().position(); }
  void setCursorPosition(int position) override { browser()->setTextCursor(At(position)); }
  QString text(int start, int end) const override {
    QTextCursor cursor = At(start);
    cursor.setPosition(Clamped(end), QTextCursor::KeepAnchor);
    QString text = cursor.selectedText();
    for (QChar& character : text) {
      if (character == QChar::ParagraphSeparator || character == QChar::LineSeparator || character == QChar(0xFDD0) ||
          character == QChar(0xFDD1)) {
        character = QLatin1Char('\n');
      }
    }
    return text;
  }
  // A line is a line as the page is laid out, so that the arrow keys and a screen reader agree.
  QString textAtOffset(int offset, QAccessible::TextBoundaryType boundary, int* start, int* end) const override {
    if (boundary != QAccessible::LineBoundary) return QAccessibleTextInterface::textAtOffset(offset, boundary, start, end);
    const QTextCursor cursor = At(offset);
    const QTextBlock block = cursor.block();
    const QTextLine line = block.layout() ? block.layout()->lineForTextPosition(cursor.positionInBlock()) : QTextLine();
    if (!line.isValid()) {
      *start = block.position();
      *end = Clamped(block.position() + block.length());
    } else {
      *start = block.position() + line.textStart();
      *end = Clamped(*start + line.textLength() + (line.lineNumber() + 1 == block.layout()->lineCount() ? 1 : 0));
    }
    return text(*start, *end);
  }
  int characterCount() const override { return browser()->document()->characterCount() - 1; }
  QRect characterRect(int offset) const override {
    QRect rect = browser()->cursorRect(At(offset));
    rect.setWidth(browser()->fontMetrics().averageCharWidth());
    return QRect(browser()->viewport()->mapToGlobal(rect.topLeft()), rect.size());
  }
  int offsetAtPoint(const QPoint& point) const override {
    return browser()->cursorForPosition(browser()->viewport()->mapFromGlobal(point)).position();
  }
  void scrollToSubstring(int start, int end) override {
    setSelection(0, start, end);
    browser()->ensureCursorVisible();
  }
  QString attributes(int offset, int* start, int* end) const override {
    *start = 0;
    *end = characterCount();
    (void)offset;
    return QString();
  }

 private:
  HelpBrowser* browser() const { return static_cast<HelpBrowser*>(widget()); }
  int Clamped(int position) const { return std::clamp(position, 0, characterCount()); }
  QTextCursor At(int position) const {
    QTextCursor cursor(browser()->document());
    cursor.setPosition(Clamped(position));
    return cursor;
  }
};

QAccessibleInterface* HelpAccessibleFactory(const QString& className, QObject* object) {
  if (className == QLatin1String("vaxtorin::HelpBrowser") && object && object->isWidgetType()) {
    return new HelpAccessible(static_cast<HelpBrowser*>(object));
  }
  return nullptr;
}

}  // namespace

HelpWindow::HelpWindow(std::string page) : page_(std::move(page)) {}
HelpWindow::~HelpWindow() = default;

QWidget* HelpWindow::Window() {
  if (!browser_) {
    RegisterHelpResources();
    static const bool accessible = (QAccessible::installFactory(HelpAccessibleFactory), true);
    (void)accessible;
    browser_ = std::make_unique<HelpBrowser>();
    browser_->setObjectName(QStringLiteral("Help"));
    browser_->setOpenExternalLinks(true);
    browser_->setSource(QUrl(QStringLiteral("qrc:/help/") + QString::fromStdString(page_)));
    // The page's own title: "Vaxtorin ヘルプ", or "Vaxtorin Help" for the English page.
    SetCaption(browser_.get(), browser_->documentTitle());
    browser_->resize(600, 640);
    CentreByFrameWhenShown(browser_.get());
  }
  return browser_.get();
}

void HelpWindow::ShowHelp() {
  Window();
  browser_->show();
  browser_->raise();
  browser_->activateWindow();
}

}  // namespace vaxtorin

#include "help_window.moc"
