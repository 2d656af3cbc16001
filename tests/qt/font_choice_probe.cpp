// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Vaxtorin Team
// Tells which font the game asks for on this machine's fonts (FONTCONFIG_FILE chooses them), and in
// which family each run of a Japanese and Latin caption is drawn: with the game's choice, and with
// the family list alone, as Qt resolves it by searching every font.
#include <QApplication>
#include <QGlyphRun>
#include <QRawFont>
#include <QTextLayout>
#include <cstdio>

#include "ui/window_look.h"

namespace {

// "Family" for each run of the caption, "Family!" where a glyph is missing (drawn as a box).
QString DrawnIn(const QFont& font) {
  QTextLayout layout(QStringLiteral("難易度 ランキング Level1"), font);
  layout.beginLayout();
  layout.createLine();
  layout.endLayout();
  QStringList runs;
  for (const QGlyphRun& run : layout.glyphRuns()) {
    runs << run.rawFont().familyName() + (run.glyphIndexes().contains(0) ? QStringLiteral("!") : QString());
  }
  runs.removeDuplicates();
  runs.sort();
  return runs.join(u'+');
}

}  // namespace

int main(int argc, char* argv[]) {
  QApplication application(argc, argv);
  const QFont game = vaxtorin::GameFont();
  QFont search = game;
  search.setFamilies({QStringLiteral("ＭＳ Ｐゴシック"), QStringLiteral("IPAPGothic")});
  std::printf("asks=%s\ndrawn=%s\nsearched=%s\n", qPrintable(game.families().join(u',')), qPrintable(DrawnIn(game)),
              qPrintable(DrawnIn(search)));
  return 0;
}
