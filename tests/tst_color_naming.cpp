// SPDX-FileCopyrightText: 2026 The Tovrin team
//
// SPDX-License-Identifier: MIT

#include "color/color_naming.h"
#include "support/translations.h"

#include <QColor>
#include <QCoreApplication>
#include <QFile>
#include <QLocale>
#include <QSet>
#include <QTest>
#include <QTranslator>

using namespace Qt::StringLiterals;

namespace {

QString englishName(QRgb rgb)
{
    return QString::fromLatin1(color_naming::sourceName(color_naming::nameIndexOf(rgb)));
}

// The basic color terms a name can stand for: its hue word, or both neighbours of a word that
// sits between two ("teal" is a blue and a green).
QStringList basicTerms(const QString &name)
{
    static const QHash<QString, QStringList> between{
        {u"teal"_s, {u"blue"_s, u"green"_s}},     {u"cyan"_s, {u"blue"_s, u"green"_s}},
        {u"magenta"_s, {u"pink"_s, u"purple"_s}}, {u"lavender"_s, {u"purple"_s}},
        {u"maroon"_s, {u"red"_s, u"brown"_s}},    {u"olive"_s, {u"green"_s, u"brown"_s}},
        {u"beige"_s, {u"brown"_s, u"white"_s}},
    };
    const QString word = name.section(u' ', -1).replace(u"grey"_s, u"gray"_s);
    return between.value(word, {word});
}

} // namespace

class TestColorNaming : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void cleanup();
    void everydayColors_data();
    void everydayColors();
    void everyNameNamesItsTypicalColor();
    void graysHaveNoHue();
    void surveyColorsKeepTheirHue();
    void namesInEveryLanguage_data();
    void namesInEveryLanguage();
    void everyNameTranslated_data();
    void everyNameTranslated();
};

void TestColorNaming::cleanup()
{
    for (QTranslator *translator : qApp->findChildren<QTranslator *>()) {
        QCoreApplication::removeTranslator(translator);
        delete translator;
    }
}

void TestColorNaming::everydayColors_data()
{
    QTest::addColumn<QRgb>("rgb");
    QTest::addColumn<QString>("name");
    // The screen's primaries and secondaries.
    QTest::newRow("#FF0000") << qRgb(0xFF, 0x00, 0x00) << u"red"_s;
    QTest::newRow("#00FF00") << qRgb(0x00, 0xFF, 0x00) << u"bright green"_s;
    QTest::newRow("#0000FF") << qRgb(0x00, 0x00, 0xFF) << u"blue"_s;
    QTest::newRow("#FFFF00") << qRgb(0xFF, 0xFF, 0x00) << u"yellow"_s;
    QTest::newRow("#00FFFF") << qRgb(0x00, 0xFF, 0xFF) << u"cyan"_s;
    QTest::newRow("#FF00FF") << qRgb(0xFF, 0x00, 0xFF) << u"bright pink"_s;
    // The basic keywords of CSS, and its orange.
    QTest::newRow("black") << qRgb(0x00, 0x00, 0x00) << u"black"_s;
    QTest::newRow("silver") << qRgb(0xC0, 0xC0, 0xC0) << u"gray"_s;
    QTest::newRow("gray") << qRgb(0x80, 0x80, 0x80) << u"gray"_s;
    QTest::newRow("white") << qRgb(0xFF, 0xFF, 0xFF) << u"white"_s;
    QTest::newRow("maroon") << qRgb(0x80, 0x00, 0x00) << u"dark red"_s;
    QTest::newRow("purple") << qRgb(0x80, 0x00, 0x80) << u"purple"_s;
    QTest::newRow("green") << qRgb(0x00, 0x80, 0x00) << u"green"_s;
    QTest::newRow("olive") << qRgb(0x80, 0x80, 0x00) << u"olive"_s;
    QTest::newRow("navy") << qRgb(0x00, 0x00, 0x80) << u"dark blue"_s;
    QTest::newRow("teal") << qRgb(0x00, 0x80, 0x80) << u"teal"_s;
    QTest::newRow("orange") << qRgb(0xFF, 0xA5, 0x00) << u"orange"_s;
    // Dark themes' backgrounds are dark blues, never olive.
    QTest::newRow("#1E1E2E") << qRgb(0x1E, 0x1E, 0x2E) << u"bluish black"_s;
    QTest::newRow("#191724") << qRgb(0x19, 0x17, 0x24) << u"bluish black"_s;
    QTest::newRow("#1A1B26") << qRgb(0x1A, 0x1B, 0x26) << u"bluish black"_s;
    QTest::newRow("#282A36") << qRgb(0x28, 0x2A, 0x36) << u"navy blue"_s;
    QTest::newRow("#2E3440") << qRgb(0x2E, 0x34, 0x40) << u"navy blue"_s;
    QTest::newRow("#002B36") << qRgb(0x00, 0x2B, 0x36) << u"navy blue"_s;
    QTest::newRow("#121212") << qRgb(0x12, 0x12, 0x12) << u"black"_s;
    QTest::newRow("#100000") << qRgb(0x10, 0x00, 0x00) << u"black"_s;
    QTest::newRow("#001000") << qRgb(0x00, 0x10, 0x00) << u"black"_s;
    // Near-whites and near-grays: white, a gray, or the tint people see.
    QTest::newRow("#F5F5F5") << qRgb(0xF5, 0xF5, 0xF5) << u"white"_s;
    QTest::newRow("#D6DAE5") << qRgb(0xD6, 0xDA, 0xE5) << u"light gray"_s;
    QTest::newRow("#333333") << qRgb(0x33, 0x33, 0x33) << u"dark gray"_s;
    QTest::newRow("slate gray") << qRgb(0x70, 0x80, 0x90) << u"gray"_s;
    QTest::newRow("lavender") << qRgb(0xE6, 0xE6, 0xFA) << u"bluish gray"_s;
    QTest::newRow("cornsilk") << qRgb(0xFF, 0xF8, 0xDC) << u"white"_s;
    // Browns, pinks, blues and greens.
    QTest::newRow("saddle brown") << qRgb(0x8B, 0x45, 0x13) << u"brown"_s;
    QTest::newRow("chocolate brown") << qRgb(0x7B, 0x3F, 0x00) << u"brown"_s;
    QTest::newRow("dark brown") << qRgb(0x3D, 0x2B, 0x1F) << u"dark brown"_s;
    QTest::newRow("tan") << qRgb(0xD2, 0xB4, 0x8C) << u"light brown"_s;
    QTest::newRow("pink") << qRgb(0xFF, 0xC0, 0xCB) << u"light pink"_s;
    QTest::newRow("hot pink") << qRgb(0xFF, 0x69, 0xB4) << u"pink"_s;
    QTest::newRow("sky blue") << qRgb(0x87, 0xCE, 0xEB) << u"light blue"_s;
    QTest::newRow("the code's example") << qRgb(0x00, 0x80, 0xFF) << u"blue"_s;
    QTest::newRow("dark green") << qRgb(0x00, 0x64, 0x00) << u"dark green"_s;
    QTest::newRow("indigo") << qRgb(0x4B, 0x00, 0x82) << u"purple"_s;
}

void TestColorNaming::everydayColors()
{
    QFETCH(QRgb, rgb);
    QTEST(englishName(rgb), "name");
}

void TestColorNaming::everyNameNamesItsTypicalColor()
{
    // Every name of the vocabulary is given to some color: the table reaches them all, and a
    // color falls into the same cell of the table when it is made and when it is looked up.
    QVERIFY(color_naming::nameCount() > 0);
    for (int index = 0; index < color_naming::nameCount(); ++index) {
        const QRgb typical = color_naming::typicalColor(index);
        QVERIFY2(color_naming::nameIndexOf(typical) == index,
                 qPrintable(u"%1 is %2"_s.arg(QLatin1StringView(color_naming::sourceName(index)),
                                              englishName(typical))));
    }
}

void TestColorNaming::graysHaveNoHue()
{
    const QStringList neutrals{u"white"_s, u"light gray"_s, u"gray"_s, u"dark gray"_s, u"black"_s};
    for (int level = 0; level < 256; ++level) {
        const QString name = englishName(qRgb(level, level, level));
        QVERIFY2(neutrals.contains(name), qPrintable(u"%1: %2"_s.arg(level).arg(name)));
    }
}

void TestColorNaming::surveyColorsKeepTheirHue()
{
    // The survey's own summary: of the colors whose people's name ends in a basic color term,
    // those whose name here stands for the same term.
    QFile file(QFINDTESTDATA("data/xkcd-colors.txt"));
    QVERIFY2(file.open(QIODevice::ReadOnly | QIODevice::Text), qPrintable(file.fileName()));
    const QStringList basic{u"red"_s,  u"orange"_s, u"yellow"_s, u"green"_s, u"blue"_s, u"purple"_s,
                            u"pink"_s, u"brown"_s,  u"gray"_s,   u"black"_s, u"white"_s};
    int colors = 0, agreeing = 0;
    QStringList differing;
    while (!file.atEnd()) {
        const QString line = QString::fromUtf8(file.readLine()).trimmed();
        if (line.startsWith(u'#') && line.size() > 8 && line.at(7) == u'\t') {
            const QString people = line.sliced(8).section(u' ', -1).replace(u"grey"_s, u"gray"_s);
            if (!basic.contains(people))
                continue;
            const QString ours = englishName(QColor::fromString(line.first(7)).rgb());
            ++colors;
            if (basicTerms(ours).contains(people))
                ++agreeing;
            else
                differing << u"%1 (%2): %3"_s.arg(line.sliced(8), line.first(7), ours);
        }
    }
    QVERIFY(colors > 500);
    const double share = double(agreeing) / colors;
    qInfo("%d of %d survey colors keep their basic term (%.1f%%)", agreeing, colors, 100 * share);
    QVERIFY2(share >= 0.90, qPrintable(differing.join(u"; "_s)));
}

namespace {

const QLocale German(QLocale::German, QLocale::Germany);
const QLocale French(QLocale::French, QLocale::France);
const QLocale Spanish(QLocale::Spanish, QLocale::Spain);
const QLocale Portuguese(QLocale::Portuguese, QLocale::Brazil);

} // namespace

void TestColorNaming::namesInEveryLanguage_data()
{
    QTest::addColumn<QLocale>("locale");
    QTest::addColumn<QRgb>("rgb");
    QTest::addColumn<QString>("name");
    const struct
    {
        const char *tag;
        QRgb rgb;
        QString names[5]; // English, German, French, Spanish, Brazilian Portuguese
    } colors[] = {
        {"red", qRgb(0xFF, 0, 0), {u"red"_s, u"Rot"_s, u"rouge"_s, u"rojo"_s, u"vermelho"_s}},
        {"light blue",
         qRgb(0x87, 0xCE, 0xEB),
         {u"light blue"_s, u"Hellblau"_s, u"bleu clair"_s, u"azul claro"_s, u"azul-claro"_s}},
        {"navy blue",
         qRgb(0x28, 0x2A, 0x36),
         {u"navy blue"_s, u"Marineblau"_s, u"bleu marine"_s, u"azul marino"_s, u"azul-marinho"_s}},
        {"bluish black",
         qRgb(0x1E, 0x1E, 0x2E),
         {u"bluish black"_s, u"Blauschwarz"_s, u"noir bleuté"_s, u"negro azulado"_s,
          u"preto-azulado"_s}},
        {"yellowish green",
         qRgb(189, 227, 29),
         {u"yellowish green"_s, u"Gelbgrün"_s, u"vert jaunâtre"_s, u"verde amarillento"_s,
          u"verde-amarelado"_s}},
        {"teal",
         qRgb(0x00, 0x80, 0x80),
         {u"teal"_s, u"Petrol"_s, u"bleu canard"_s, u"azul petróleo"_s, u"azul-petróleo"_s}},
    };
    const QLocale locales[] = {QLocale::c(), German, French, Spanish, Portuguese};
    for (const auto &color : colors)
        for (int i = 0; i < 5; ++i)
            QTest::addRow("%s, %s", color.tag, qPrintable(locales[i].name()))
                << locales[i] << color.rgb << color.names[i];
}

void TestColorNaming::namesInEveryLanguage()
{
    QFETCH(QLocale, locale);
    QFETCH(QRgb, rgb);
    installTranslations(*qApp, locale);
    QTEST(color_naming::nameOf(rgb), "name");
}

void TestColorNaming::everyNameTranslated_data()
{
    // The words each language shares with English.
    QTest::addColumn<QLocale>("locale");
    QTest::addColumn<QStringList>("sameAsEnglish");
    QTest::newRow("German") << German << QStringList{};
    QTest::newRow("French") << French
                            << QStringList{u"orange"_s, u"cyan"_s, u"magenta"_s, u"beige"_s};
    QTest::newRow("Spanish") << Spanish << QStringList{u"magenta"_s, u"beige"_s};
    QTest::newRow("Brazilian Portuguese") << Portuguese << QStringList{u"magenta"_s};
}

void TestColorNaming::everyNameTranslated()
{
    // No name left in English unless the language says it so, and no two names alike.
    QFETCH(QLocale, locale);
    QFETCH(QStringList, sameAsEnglish);
    installTranslations(*qApp, locale);
    QSet<QString> names;
    for (int index = 0; index < color_naming::nameCount(); ++index) {
        const QString name = color_naming::name(index);
        const auto english = QLatin1StringView(color_naming::sourceName(index));
        QVERIFY2(name != english || sameAsEnglish.contains(name), english.data());
        QVERIFY2(!names.contains(name), qPrintable(name));
        names.insert(name);
    }
}

QTEST_MAIN(TestColorNaming)
#include "tst_color_naming.moc"
