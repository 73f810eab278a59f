// SPDX-FileCopyrightText: 2026 The Tovrin team
//
// SPDX-License-Identifier: MIT

#include "color/color_components.h"

#include <QTest>

using namespace Qt::StringLiterals;

namespace {
// Components are written only by a pick; the tests set them directly.
struct Components : ColorComponents
{
    void set(float red, float green, float blue)
    {
        Red_Color = red;
        Green_Color = green;
        Blue_Color = blue;
    }
};
} // namespace

class TestColorComponents : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void longToRgbString_data();
    void longToRgbString();
    void componentTexts_data();
    void componentTexts();
    void newRecordReadsZero();
};

void TestColorComponents::longToRgbString_data()
{
    QTest::addColumn<qint32>("packed");
    QTest::addColumn<QString>("expected");
    QTest::newRow("black") << 0 << u"0|0|0"_s;
    QTest::newRow("red") << 255 << u"255|0|0"_s;
    QTest::newRow("green") << 65280 << u"0|255|0"_s;
    QTest::newRow("blue") << 16711680 << u"0|0|255"_s;
    QTest::newRow("0x00FF8000") << 16744448 << u"0|128|255"_s;
    QTest::newRow("white") << 16777215 << u"255|255|255"_s;
    QTest::newRow("high byte ignored") << 16909060 << u"4|3|2"_s;
    QTest::newRow("int max") << 2147483647 << u"255|255|255"_s;
    QTest::newRow("-1") << -1 << u"-1|-1|255"_s;
    QTest::newRow("-256") << -256 << u"0|-1|255"_s;
    QTest::newRow("-257") << -257 << u"-1|-2|255"_s;
    QTest::newRow("int min") << qint32(-2147483647 - 1) << u"0|0|0"_s;
    QTest::newRow("0x80000001") << -2147483647 << u"-255|0|0"_s;
    QTest::newRow("0x8000000F") << -2147483633 << u"-241|0|0"_s;
    QTest::newRow("0x80FF0000") << qint32(0x80FF0000u) << u"0|0|255"_s;
    QTest::newRow("0xFF00FF01") << qint32(0xFF00FF01u) << u"-255|-1|0"_s;
}

void TestColorComponents::longToRgbString()
{
    QFETCH(qint32, packed);
    QFETCH(QString, expected);
    Components components;
    const qint32 argument = packed;
    QCOMPARE(components.LongToRGBString(argument), expected);
    QCOMPARE(argument, packed);

    // The result depends on the argument alone, never on the stored components.
    components.set(12, 34, 56);
    QCOMPARE(components.LongToRGBString(argument), expected);
}

void TestColorComponents::componentTexts_data()
{
    QTest::addColumn<float>("red");
    QTest::addColumn<float>("green");
    QTest::addColumn<float>("blue");
    QTest::addColumn<QStringList>("decimal");
    QTest::addColumn<QStringList>("hexadecimal");
    QTest::newRow("pure red") << 255.f << 0.f << 0.f << QStringList{u"255"_s, u"0"_s, u"0"_s}
                              << QStringList{u"FF"_s, u"0"_s, u"0"_s};
    QTest::newRow("0, 128, 255") << 0.f << 128.f << 255.f << QStringList{u"0"_s, u"128"_s, u"255"_s}
                                 << QStringList{u"0"_s, u"80"_s, u"FF"_s};
    QTest::newRow("white") << 255.f << 255.f << 255.f << QStringList{u"255"_s, u"255"_s, u"255"_s}
                           << QStringList{u"FF"_s, u"FF"_s, u"FF"_s};
    QTest::newRow("one and two digits")
        << 15.f << 16.f << 10.f << QStringList{u"15"_s, u"16"_s, u"10"_s}
        << QStringList{u"F"_s, u"10"_s, u"A"_s};
    QTest::newRow("negative") << -241.f << -1.f << -255.f
                              << QStringList{u"-241"_s, u"-1"_s, u"-255"_s}
                              << QStringList{u"FFFFFF0F"_s, u"FFFFFFFF"_s, u"FFFFFF01"_s};
}

void TestColorComponents::componentTexts()
{
    QFETCH(float, red);
    QFETCH(float, green);
    QFETCH(float, blue);
    QFETCH(QStringList, decimal);
    QFETCH(QStringList, hexadecimal);
    Components components;
    components.set(red, green, blue);
    QCOMPARE((QStringList{components.Dec_Red_Color(), components.Dec_Green_Color(),
                          components.Dec_Blue_Color()}),
             decimal);
    QCOMPARE((QStringList{components.Hex_Red_Color(), components.Hex_Green_Color(),
                          components.Hex_Blue_Color()}),
             hexadecimal);
}

void TestColorComponents::newRecordReadsZero()
{
    const Components components;
    for (const QString &text :
         {components.Dec_Red_Color(), components.Dec_Green_Color(), components.Dec_Blue_Color(),
          components.Hex_Red_Color(), components.Hex_Green_Color(), components.Hex_Blue_Color()})
        QCOMPARE(text, u"0"_s);
}

QTEST_APPLESS_MAIN(TestColorComponents)
#include "tst_color_components.moc"
