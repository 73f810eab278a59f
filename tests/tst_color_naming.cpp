// SPDX-FileCopyrightText: 2026 The Tovrin team
//
// SPDX-License-Identifier: MIT

#include "color/color_naming.h"
#include "support/translations.h"

#include <QCoreApplication>
#include <QLocale>
#include <QSet>
#include <QTest>
#include <QTranslator>

using namespace Qt::StringLiterals;

namespace {

QString englishName(QRgb rgb)
{
    return QString::fromLatin1(color_naming::sourceName(color_naming::categoryOf(rgb)));
}

// The hue a name ends in: "dark grayish blue" is a blue, "reddish orange" an orange.
QString hueWord(const QString &name)
{
    return name.section(u' ', -1);
}

// Light, dark or medium, from the modifiers of the system.
QString lightness(const QString &name)
{
    static const QStringList dark{u"dark"_s, u"deep"_s, u"blackish"_s, u"black"_s};
    static const QStringList light{u"light"_s, u"pale"_s, u"brilliant"_s, u"white"_s};
    const QStringList words = name.split(u' ');
    for (const QString &word : words) {
        if (dark.contains(word))
            return u"dark"_s;
        if (light.contains(word))
            return u"light"_s;
    }
    return u"medium"_s;
}

} // namespace

class TestColorNaming : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void cleanup();
    void namesInEnglish_data();
    void namesInEnglish();
    void everydayColors_data();
    void everydayColors();
    void eitherSideOfABorder_data();
    void eitherSideOfABorder();
    void greysHaveNoHue();
    void namesInEveryLanguage_data();
    void namesInEveryLanguage();
    void everyCategoryTranslated_data();
    void everyCategoryTranslated();
};

void TestColorNaming::cleanup()
{
    for (QTranslator *translator : qApp->findChildren<QTranslator *>()) {
        QCoreApplication::removeTranslator(translator);
        delete translator;
    }
}

void TestColorNaming::namesInEnglish_data()
{
    QTest::addColumn<QRgb>("rgb");
    QTest::addColumn<QString>("name");
    // The system's own centroids name themselves.
    QTest::newRow("centroid of dark grayish blue") << qRgb(50, 63, 78) << u"dark grayish blue"_s;
    QTest::newRow("centroid of light purplish pink")
        << qRgb(245, 178, 219) << u"light purplish pink"_s;
    QTest::newRow("centroid of pinkish white") << qRgb(239, 221, 229) << u"pinkish white"_s;
    QTest::newRow("centroid of olive black") << qRgb(35, 33, 28) << u"black"_s;
    QTest::newRow("the program's example") << qRgb(0x7B, 0x3F, 0x9A) << u"strong violet"_s;
    QTest::newRow("the dialog's red") << qRgb(0xCC, 0x00, 0x00) << u"vivid red"_s;
    // sRGB's red primary lies beyond the Munsell hue of the red blocks.
    QTest::newRow("sRGB red primary") << qRgb(255, 0, 0) << u"vivid reddish orange"_s;
    QTest::newRow("sRGB blue primary") << qRgb(0, 0, 255) << u"vivid purplish blue"_s;
    QTest::newRow("sRGB green primary") << qRgb(0, 255, 0) << u"vivid yellowish green"_s;
    QTest::newRow("sRGB yellow") << qRgb(255, 255, 0) << u"vivid greenish yellow"_s;
    QTest::newRow("sRGB cyan") << qRgb(0, 255, 255) << u"vivid bluish green"_s;
    QTest::newRow("sRGB magenta") << qRgb(255, 0, 255) << u"vivid reddish purple"_s;
    QTest::newRow("beige") << qRgb(0xF5, 0xF5, 0xDC) << u"yellowish white"_s;
    QTest::newRow("lavender") << qRgb(0xE6, 0xE6, 0xFA) << u"bluish white"_s;
    QTest::newRow("slate gray") << qRgb(0x70, 0x80, 0x90) << u"bluish gray"_s;
    QTest::newRow("light salmon") << qRgb(0xFF, 0xA0, 0x7A) << u"light orange"_s;
}

void TestColorNaming::namesInEnglish()
{
    QFETCH(QRgb, rgb);
    QTEST(englishName(rgb), "name");
}

void TestColorNaming::everydayColors_data()
{
    // The hue word and the lightness that anyone would give these colors.
    QTest::addColumn<QRgb>("rgb");
    QTest::addColumn<QString>("hue");
    QTest::addColumn<QString>("lightness");
    QTest::newRow("red") << qRgb(0xCC, 0x00, 0x00) << u"red"_s << u"medium"_s;
    QTest::newRow("crimson") << qRgb(0xDC, 0x14, 0x3C) << u"red"_s << u"medium"_s;
    QTest::newRow("blue") << qRgb(0x00, 0x00, 0xCC) << u"blue"_s << u"medium"_s;
    QTest::newRow("royal blue") << qRgb(0x41, 0x69, 0xE1) << u"blue"_s << u"medium"_s;
    QTest::newRow("green") << qRgb(0x00, 0xCC, 0x00) << u"green"_s << u"medium"_s;
    QTest::newRow("forest green") << qRgb(0x22, 0x8B, 0x22) << u"green"_s << u"medium"_s;
    QTest::newRow("dark green") << qRgb(0x00, 0x64, 0x00) << u"green"_s << u"dark"_s;
    QTest::newRow("yellow") << qRgb(0xFF, 0xFF, 0x00) << u"yellow"_s << u"medium"_s;
    QTest::newRow("orange") << qRgb(0xFF, 0x80, 0x00) << u"orange"_s << u"medium"_s;
    QTest::newRow("purple") << qRgb(0x80, 0x00, 0x80) << u"purple"_s << u"dark"_s;
    QTest::newRow("violet") << qRgb(0x7B, 0x3F, 0x9A) << u"violet"_s << u"medium"_s;
    QTest::newRow("saddle brown") << qRgb(0x8B, 0x45, 0x13) << u"brown"_s << u"medium"_s;
    QTest::newRow("chocolate brown") << qRgb(0x7B, 0x3F, 0x00) << u"brown"_s << u"medium"_s;
    QTest::newRow("dark brown") << qRgb(0x65, 0x43, 0x21) << u"brown"_s << u"dark"_s;
    QTest::newRow("maroon") << qRgb(0x80, 0x00, 0x00) << u"brown"_s << u"medium"_s;
    QTest::newRow("pink") << qRgb(0xFF, 0xC0, 0xCB) << u"pink"_s << u"light"_s;
    QTest::newRow("hot pink") << qRgb(0xFF, 0x69, 0xB4) << u"pink"_s << u"medium"_s;
    QTest::newRow("navy") << qRgb(0x00, 0x00, 0x80) << u"blue"_s << u"dark"_s;
    QTest::newRow("dark blue") << qRgb(0x00, 0x00, 0x8B) << u"blue"_s << u"dark"_s;
    QTest::newRow("olive") << qRgb(0x80, 0x80, 0x00) << u"olive"_s << u"light"_s;
    QTest::newRow("dark olive green") << qRgb(0x55, 0x6B, 0x2F) << u"green"_s << u"dark"_s;
    QTest::newRow("sky blue") << qRgb(0x87, 0xCE, 0xEB) << u"blue"_s << u"light"_s;
    QTest::newRow("white") << qRgb(0xFF, 0xFF, 0xFF) << u"white"_s << u"light"_s;
    QTest::newRow("silver") << qRgb(0xC0, 0xC0, 0xC0) << u"gray"_s << u"light"_s;
    QTest::newRow("gray") << qRgb(0x80, 0x80, 0x80) << u"gray"_s << u"medium"_s;
    QTest::newRow("charcoal") << qRgb(0x40, 0x40, 0x40) << u"gray"_s << u"dark"_s;
    QTest::newRow("black") << qRgb(0x00, 0x00, 0x00) << u"black"_s << u"dark"_s;
}

void TestColorNaming::everydayColors()
{
    QFETCH(QRgb, rgb);
    QFETCH(QString, hue);
    QFETCH(QString, lightness);
    const QString name = englishName(rgb);
    QVERIFY2(hueWord(name) == hue && ::lightness(name) == lightness, qPrintable(name));
}

void TestColorNaming::eitherSideOfABorder_data()
{
    QTest::addColumn<QRgb>("rgb");
    QTest::addColumn<QString>("name");
    QTest::newRow("black up to 62") << qRgb(62, 62, 62) << u"black"_s;
    QTest::newRow("dark gray from 63") << qRgb(63, 63, 63) << u"dark gray"_s;
    QTest::newRow("dark gray up to 109") << qRgb(109, 109, 109) << u"dark gray"_s;
    QTest::newRow("medium gray from 110") << qRgb(110, 110, 110) << u"medium gray"_s;
    QTest::newRow("light gray up to 206") << qRgb(206, 206, 206) << u"light gray"_s;
    QTest::newRow("white from 207") << qRgb(207, 207, 207) << u"white"_s;
    // A grey takes a tint once its chroma shows.
    QTest::newRow("grey with a trace of blue") << qRgb(128, 128, 139) << u"medium gray"_s;
    QTest::newRow("grey with visible blue") << qRgb(128, 128, 140) << u"bluish gray"_s;
    QTest::newRow("red turning orange") << qRgb(204, 54, 0) << u"vivid red"_s;
    QTest::newRow("orange from red") << qRgb(204, 55, 0) << u"vivid reddish orange"_s;
    QTest::newRow("purplish blue turning blue") << qRgb(0, 57, 255) << u"vivid purplish blue"_s;
    QTest::newRow("blue from purplish blue") << qRgb(0, 58, 255) << u"vivid blue"_s;
    QTest::newRow("yellowish green turning") << qRgb(80, 160, 0) << u"strong yellowish green"_s;
    QTest::newRow("yellow green") << qRgb(81, 160, 0) << u"strong yellow green"_s;
    QTest::newRow("pink turning deep") << qRgb(235, 123, 130) << u"vivid pink"_s;
    QTest::newRow("deep pink") << qRgb(235, 121, 128) << u"deep pink"_s;
}

void TestColorNaming::eitherSideOfABorder()
{
    QFETCH(QRgb, rgb);
    QTEST(englishName(rgb), "name");
}

void TestColorNaming::greysHaveNoHue()
{
    const QStringList neutrals{u"white"_s, u"light gray"_s, u"medium gray"_s, u"dark gray"_s,
                               u"black"_s};
    for (int level = 0; level < 256; ++level) {
        const QString name = englishName(qRgb(level, level, level));
        QVERIFY2(neutrals.contains(name), qPrintable(u"%1: %2"_s.arg(level).arg(name)));
    }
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
        {"dark grayish blue",
         qRgb(50, 63, 78),
         {u"dark grayish blue"_s, u"dunkles gräuliches Blau"_s, u"bleu grisâtre foncé"_s,
          u"azul grisáceo oscuro"_s, u"azul acinzentado escuro"_s}},
        {"red",
         qRgb(0xCC, 0, 0),
         {u"vivid red"_s, u"leuchtendes Rot"_s, u"rouge vif"_s, u"rojo vivo"_s,
          u"vermelho vivo"_s}},
        {"pink",
         qRgb(0xFF, 0xC0, 0xCB),
         {u"light pink"_s, u"helles Rosa"_s, u"rose clair"_s, u"rosa claro"_s, u"rosa claro"_s}},
        {"brown",
         qRgb(0x8B, 0x45, 0x13),
         {u"strong brown"_s, u"kräftiges Braun"_s, u"brun soutenu"_s, u"marrón intenso"_s,
          u"marrom forte"_s}},
        {"dark green",
         qRgb(0, 0x64, 0),
         {u"deep yellowish green"_s, u"tiefes gelbliches Grün"_s, u"vert jaunâtre profond"_s,
          u"verde amarillento profundo"_s, u"verde amarelado profundo"_s}},
        {"pinkish white",
         qRgb(239, 221, 229),
         {u"pinkish white"_s, u"rosa getöntes Weiß"_s, u"blanc rosé"_s, u"blanco rosado"_s,
          u"branco rosado"_s}},
        {"grey",
         qRgb(0x80, 0x80, 0x80),
         {u"medium gray"_s, u"Mittelgrau"_s, u"gris moyen"_s, u"gris medio"_s, u"cinza médio"_s}},
        {"light grayish reddish brown",
         qRgb(158, 127, 122),
         {u"light grayish reddish brown"_s, u"helles gräuliches Rotbraun"_s,
          u"brun rougeâtre grisâtre clair"_s, u"marrón rojizo grisáceo claro"_s,
          u"marrom avermelhado acinzentado claro"_s}},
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

void TestColorNaming::everyCategoryTranslated_data()
{
    QTest::addColumn<QLocale>("locale");
    QTest::newRow("German") << German;
    QTest::newRow("French") << French;
    QTest::newRow("Spanish") << Spanish;
    QTest::newRow("Brazilian Portuguese") << Portuguese;
}

void TestColorNaming::everyCategoryTranslated()
{
    // No category left in English, and no two sharing a name.
    QFETCH(QLocale, locale);
    installTranslations(*qApp, locale);
    QSet<QString> names;
    for (int category = 1; category <= color_naming::CategoryCount; ++category) {
        const QString name = color_naming::name(category);
        QVERIFY2(name != QLatin1StringView(color_naming::sourceName(category)),
                 color_naming::sourceName(category));
        QVERIFY2(!names.contains(name), qPrintable(name));
        names.insert(name);
    }
}

QTEST_MAIN(TestColorNaming)
#include "tst_color_naming.moc"
