// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Vaxtorin Team
// A minimal Qt Widgets program with the widgets of the main window's first frame (the start panel over
// the board of 25 cells and its status bar), at its size: the start-up floor. Its font:
// - BASELINE_RESOLVED_FONT: the family named by BASELINE_FAMILY, the one the game resolves on this
//   machine (bench/startup asks the game's own choice for it), at the game's pixel height;
// - BASELINE_ABSENT_FIRST_FONT: the family the game's screens were drawn in, which Linux lacks, then
//   IPAPGothic, so that Qt searches every font for the first (the floor of earlier rounds);
// - BASELINE_QT_DEFAULT_FONT: Qt's default font.
#include <QApplication>
#include <QComboBox>
#include <QFrame>
#include <QLabel>
#include <QPushButton>
#include <QStatusBar>
#include <QWidget>
#include <cstdlib>

#include "first_paint_probe.h"

int main(int argc, char* argv[]) {
  QApplication application(argc, argv);
#if defined(BASELINE_RESOLVED_FONT) || defined(BASELINE_ABSENT_FIRST_FONT)
  QFont font;
#ifdef BASELINE_RESOLVED_FONT
  const char* family = std::getenv("BASELINE_FAMILY");
  font.setFamilies(QString::fromUtf8(family != nullptr ? family : "IPAPGothic").split(u','));
#else
  font.setFamilies({QStringLiteral("ＭＳ Ｐゴシック"), QStringLiteral("IPAPGothic")});
#endif
  font.setPixelSize(12);
  QApplication::setFont(font);
#endif

  QWidget window(nullptr, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                              Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint);
  window.setWindowTitle(QStringLiteral("Baseline"));
  window.setFixedSize(201, 219);
  window.setFocusPolicy(Qt::NoFocus);
  auto* status = new QStatusBar(&window);
  status->setSizeGripEnabled(false);
  status->setGeometry(0, 200, 201, 19);
  status->addWidget(new QLabel(status), 1);
  for (int cell = 0; cell < 25; ++cell) {
    auto* panel = new QFrame(&window);
    panel->setFrameStyle(QFrame::Panel | QFrame::Raised);
    panel->setGeometry(40 * (cell % 5), 40 * (cell / 5), 41, 41);
    panel->setCursor(Qt::PointingHandCursor);
    panel->setAutoFillBackground(true);
    QPalette colours = panel->palette();
    colours.setColor(QPalette::Window, QColor(0xD0, 0xD0, 0xFF));
    panel->setPalette(colours);
  }
  auto* cover = new QFrame(&window);
  cover->setFrameStyle(QFrame::Panel | QFrame::Raised);
  cover->setGeometry(0, 0, 201, 219);
  cover->setAutoFillBackground(true);
  auto* label = new QLabel(QStringLiteral("難易度"), cover);
  label->setGeometry(24, 8, 36, 12);
  auto* combo = new QComboBox(cover);
  label->setBuddy(combo);
  combo->setGeometry(24, 24, 153, 20);
  for (int item = 1; item <= 7; ++item) combo->addItem(QStringLiteral("Level %1").arg(item));
  const char* captions[] = {"新規ゲーム開始", "続きから（ファイルを開く）", "ランキングを見る", "バージョン情報"};
  const int tops[] = {48, 88, 128, 160};
  for (int button = 0; button < 4; ++button) {
    (new QPushButton(QString::fromUtf8(captions[button]), cover))->setGeometry(24, tops[button], 153, 25);
  }
  for (int top : {73, 113}) {
    auto* line = new QFrame(cover);
    line->setFrameStyle(QFrame::HLine | QFrame::Sunken);
    line->setGeometry(16, top + 5, 169, 2);
  }
  (new QLabel(QStringLiteral("© 2026 Vaxtorin Team"), cover))->setGeometry(24, 200, 153, 12);
  combo->setFocus();

  window.setObjectName(QStringLiteral("MainForm"));
  InstallFirstPaintProbe();
  window.show();
  return QApplication::exec();
}
