// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Vaxtorin Team
// The game's font on machines with different Japanese fonts, each a fontconfig configuration of its
// own given to a probe in the test's own locale (it runs in C.UTF-8 and in ja_JP.UTF-8, where
// fontconfig and Qt name the families in Japanese, "IPA Pゴシック"): the game asks for an installed
// family by the name every locale knows, and its Japanese is drawn in the family that a search
// through every font would give it.
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QtTest>

#include "ceiling.h"

#ifndef VAXTORIN_FONT_CHOICE_PROBE
#error "VAXTORIN_FONT_CHOICE_PROBE names the probe"
#endif

namespace {

const QString kIpa = QStringLiteral("/usr/share/fonts/opentype/ipafont-gothic");
const QString kNoto = QStringLiteral("/usr/share/fonts/opentype/noto");
const QString kVl = QStringLiteral("/usr/share/fonts/truetype/vlgothic");
const QString kDejaVu = QStringLiteral("/usr/share/fonts/truetype/dejavu");

// The probe's answers, "key=value" per line.
QMap<QString, QString> Probe(const QStringList& fontFolders, const QString& scratch) {
  QString folders;
  for (const QString& folder : fontFolders) folders += QStringLiteral("  <dir>%1</dir>\n").arg(folder);
  // The system's rules (aliases, the order of fallbacks) over these fonts alone.
  const QString config = scratch + QStringLiteral("/fonts.conf");
  QFile file(config);
  if (!file.open(QIODevice::WriteOnly)) return {};
  file.write(QStringLiteral("<?xml version=\"1.0\"?>\n<fontconfig>\n%1  <cachedir>%2/cache</cachedir>\n"
                            "  <include ignore_missing=\"yes\">/etc/fonts/conf.d</include>\n</fontconfig>\n")
                 .arg(folders, scratch)
                 .toUtf8());
  file.close();
  QProcess probe;
  QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
  environment.insert(QStringLiteral("FONTCONFIG_FILE"), config);
  environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
  probe.setProcessEnvironment(environment);
  probe.start(QStringLiteral(VAXTORIN_FONT_CHOICE_PROBE), {});
  if (!probe.waitForFinished(vaxtorin::testing::CeilingMs()) || probe.exitCode() != 0) return {};
  QMap<QString, QString> answers;
  for (const QString& line : QString::fromUtf8(probe.readAllStandardOutput()).split(u'\n', Qt::SkipEmptyParts)) {
    answers.insert(line.section(u'=', 0, 0), line.section(u'=', 1));
  }
  return answers;
}

}  // namespace

class FontChoiceTest : public QObject {
  Q_OBJECT

 private slots:
  void theGameAsksForAnInstalledFamilyAndDrawsItsJapaneseAsASearchWould_data() {
    QTest::addColumn<QStringList>("fonts");
    QTest::addColumn<QString>("asks");
    QTest::addColumn<QString>("drawn");
    // Debian's default Japanese font: the whole caption in it.
    QTest::newRow("IPA only") << QStringList{kIpa, kDejaVu} << "IPAPGothic" << "IPAPGothic";
    QTest::newRow("Noto CJK only") << QStringList{kNoto, kDejaVu} << "Noto Sans CJK JP" << "Noto Sans CJK JP";
    QTest::newRow("VL Gothic only") << QStringList{kVl, kDejaVu} << "VL Gothic" << "VL Gothic";
    QTest::newRow("Noto CJK and VL Gothic") << QStringList{kNoto, kVl, kDejaVu} << "VL Gothic" << "VL Gothic";
    QTest::newRow("all three") << QStringList{kIpa, kNoto, kVl, kDejaVu} << "IPAPGothic" << "IPAPGothic";
    // No font with Japanese glyphs: Qt's search finds none, and the Japanese shows as boxes in the
    // desktop's default font (README: install fonts-ipafont-gothic).
    QTest::newRow("no Japanese font") << QStringList{kDejaVu} << "ＭＳ Ｐゴシック,IPAPGothic" << "DejaVu Sans!";
  }
  void theGameAsksForAnInstalledFamilyAndDrawsItsJapaneseAsASearchWould() {
    QFETCH(QStringList, fonts);
    QFETCH(QString, asks);
    QFETCH(QString, drawn);
    for (const QString& folder : fonts) {
      if (!QDir(folder).exists()) QSKIP(qPrintable(folder + QStringLiteral(" is not installed")));
    }
    QTemporaryDir scratch;
    QVERIFY(scratch.isValid());
    const QMap<QString, QString> answers = Probe(fonts, scratch.path());
    QVERIFY2(!answers.isEmpty(), "the probe gave no answer");
    QCOMPARE(answers.value(QStringLiteral("asks")), asks);
    QCOMPARE(answers.value(QStringLiteral("drawn")), drawn);
    // The Japanese glyphs as a search through every font draws them (the Latin ones may differ).
    const auto japanese = [](const QString& runs) {
      QStringList families = runs.split(u'+');
      families.removeIf([](const QString& family) { return family == QStringLiteral("DejaVu Sans"); });
      return families.isEmpty() ? runs : families.join(u'+');
    };
    QCOMPARE(japanese(answers.value(QStringLiteral("drawn"))), japanese(answers.value(QStringLiteral("searched"))));
  }
};

QTEST_GUILESS_MAIN(FontChoiceTest)
#include "font_choice_test.moc"
