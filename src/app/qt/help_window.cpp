// The program's help window.
#include "app/qt/help_window.h"

#include <QTextBrowser>
#include <QUrl>

#include "ui/centring.h"
#include "ui/window_look.h"

// The page is compiled into this static library: registering it here keeps it linked.
static void RegisterHelpResources() { Q_INIT_RESOURCE(help); }

namespace vaxtorin {

HelpWindow::HelpWindow() = default;
HelpWindow::~HelpWindow() = default;

void HelpWindow::ShowHelp() {
  if (!browser_) {
    RegisterHelpResources();
    browser_ = std::make_unique<QTextBrowser>();
    browser_->setObjectName(QStringLiteral("Help"));
    SetCaption(browser_.get(), QStringLiteral("Vaxtorin ヘルプ"));
    browser_->setOpenExternalLinks(true);
    browser_->setSource(QUrl(QStringLiteral("qrc:/help/help.html")));
    browser_->resize(600, 640);
    CentreByFrameWhenShown(browser_.get());
  }
  browser_->show();
  browser_->raise();
  browser_->activateWindow();
}

}  // namespace vaxtorin
