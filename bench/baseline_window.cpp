// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Vaxtorin Team
// A minimal Qt Widgets program with the main window's size and widgets: the start-up baseline, in the
// game's font list (BASELINE_GAME_LIST_FONT) or in Qt's default font.
#include <QApplication>
#include <QComboBox>
#include <QFrame>
#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QStatusBar>
#include <QWidget>

#include "first_paint_probe.h"

int main(int argc, char* argv[]) {
  QApplication application(argc, argv);
#ifdef BASELINE_GAME_LIST_FONT
  // The family the game's screens were drawn in, which Linux lacks, then its Linux stand-in: Qt
  // searches every font for the first.
  QFont font;
  font.setFamilies({QStringLiteral("ＭＳ Ｐゴシック"), QStringLiteral("IPAPGothic")});
  font.setPixelSize(12);
  QApplication::setFont(font);
#endif

  QWidget window;
  window.setWindowTitle(QStringLiteral("Baseline"));
  window.setFixedSize(201, 219);
  auto* menu = new QMenu(&window);
  for (int item = 0; item < 8; ++item) menu->addAction(QStringLiteral("Item %1").arg(item));
  auto* status = new QStatusBar(&window);
  status->setGeometry(0, 200, 201, 19);
  status->addWidget(new QLabel(status), 1);
  for (int cell = 0; cell < 25; ++cell) {
    auto* panel = new QFrame(&window);
    panel->setFrameStyle(QFrame::Panel | QFrame::Raised);
    panel->setGeometry(40 * (cell % 5), 40 * (cell / 5), 41, 41);
    panel->setAutoFillBackground(true);
    panel->setContextMenuPolicy(Qt::CustomContextMenu);
  }
  auto* cover = new QFrame(&window);
  cover->setFrameStyle(QFrame::Panel | QFrame::Raised);
  cover->setGeometry(0, 0, 201, 219);
  (new QLabel(QStringLiteral("難易度"), cover))->setGeometry(24, 8, 36, 12);
  auto* combo = new QComboBox(cover);
  combo->setGeometry(24, 24, 153, 20);
  for (int item = 1; item <= 7; ++item) combo->addItem(QStringLiteral("Level %1").arg(item));
  for (int button = 0; button < 4; ++button) {
    (new QPushButton(QStringLiteral("ボタン"), cover))->setGeometry(24, 48 + 40 * button, 153, 25);
  }
  (new QLabel(QStringLiteral("credit"), cover))->setGeometry(24, 200, 153, 12);

  window.setObjectName(QStringLiteral("MainForm"));
  InstallFirstPaintProbe();
  window.show();
  return QApplication::exec();
}
