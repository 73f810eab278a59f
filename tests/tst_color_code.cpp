// SPDX-FileCopyrightText: 2026 The Tovrin team
//
// SPDX-License-Identifier: MIT

#include "color/channel_depth.h"
#include "color/color_code.h"

#include <QTest>
#include <cmath>

using namespace Qt::StringLiterals;

class TestColorCode : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void parse_data();
    void parse();
    void channelDepths_data();
    void channelDepths();
    void everyChannelValueGoesToTheNearest_data();
    void everyChannelValueGoesToTheNearest();
    void eightBitsWidenedComeBackExactly();
};

void TestColorCode::parse_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("rgb"); // -1: refused

    QTest::newRow("hash") << u"#0080FF"_s << 0x0080FF;
    QTest::newRow("bare") << u"0080ff"_s << 0x0080FF;
    QTest::newRow("own code") << u"0x0080FFFF"_s << 0x0080FF;
    QTest::newRow("own code, any case") << u"0XabCDefFf"_s << 0xABCDEF;
    QTest::newRow("pasted with blanks") << u" 0xABCDEFFF"_s << 0xABCDEF;
    QTest::newRow("tabs and blanks") << u"\t #123456 \t"_s << 0x123456;
    QTest::newRow("a copied line") << u"#123456\n"_s << 0x123456;
    QTest::newRow("a copied line, CRLF") << u"0x123456FF\r\n"_s << 0x123456;
    QTest::newRow("line break before") << u"\n#123456"_s << 0x123456;
    QTest::newRow("three digits") << u"#0aF"_s << 0x00AAFF;
    QTest::newRow("eight digits, alpha ignored") << u"#0080FF80"_s << 0x0080FF;
    QTest::newRow("eight digits, no alpha") << u"#12345600"_s << 0x123456;
    QTest::newRow("black") << u"000000"_s << 0x000000;
    QTest::newRow("white") << u"#ffffff"_s << 0xFFFFFF;

    QTest::newRow("empty") << QString() << -1;
    QTest::newRow("only blanks") << u"  \t "_s << -1;
    QTest::newRow("five digits") << u"#12345"_s << -1;
    QTest::newRow("seven digits") << u"1234567"_s << -1;
    QTest::newRow("not hexadecimal") << u"12345g"_s << -1;
    QTest::newRow("own code without FF") << u"0x0080FF00"_s << -1;
    QTest::newRow("own code cut short") << u"0x0080FF"_s << -1;
    QTest::newRow("blank inside") << u"#12 3456"_s << -1;
    QTest::newRow("line break inside") << u"#123\n456"_s << -1;
    QTest::newRow("two lines") << u"#123456\n#654321"_s << -1;
    QTest::newRow("three bare digits") << u"123"_s << -1;
    QTest::newRow("four digits") << u"#1234"_s << -1;
    QTest::newRow("eight bare digits") << u"12345678"_s << -1;
    QTest::newRow("a long text starting with a code") << u"#123456"_s + QString(100000, u'x') << -1;
    QTest::newRow("two hashes") << u"##123456"_s << -1;
    QTest::newRow("sign") << u"+123456"_s << -1;
    QTest::newRow("full-width digits") << u"\uFF11\uFF12\uFF13\uFF14\uFF15\uFF16"_s << -1;
}

void TestColorCode::parse()
{
    QFETCH(QString, text);
    QFETCH(int, rgb);
    const std::optional<QRgb> parsed = parseColorCode(text);
    if (rgb < 0) {
        QVERIFY(!parsed);
    } else {
        QVERIFY(parsed);
        QCOMPARE(*parsed, qRgb((rgb >> 16) & 0xFF, (rgb >> 8) & 0xFF, rgb & 0xFF));
    }
}

void TestColorCode::channelDepths_data()
{
    QTest::addColumn<int>("bits");
    QTest::addColumn<int>("value");
    QTest::addColumn<int>("expected");

    // 5 bits (red and blue of a 16-bit screen): 29 is 238.5, which is 239 (#EF), not 238.
    const int fiveBits[][2] = {{0, 0},    {1, 8},    {2, 16},   {15, 123},
                               {16, 132}, {29, 239}, {30, 247}, {31, 255}};
    for (const auto &[value, expected] : fiveBits)
        QTest::addRow("5 bits, %d", value) << 5 << value << expected;
    // 6 bits (green of a 16-bit screen).
    const int sixBits[][2] = {{0, 0},    {1, 4},    {31, 125}, {32, 130},
                              {59, 239}, {62, 251}, {63, 255}};
    for (const auto &[value, expected] : sixBits)
        QTest::addRow("6 bits, %d", value) << 6 << value << expected;
    // 10 bits (a 30-bit screen): 512/1022/3 is #80FF01, not #7FFE00.
    const int tenBits[][2] = {{0, 0},      {1, 0},      {2, 0},      {3, 1},
                              {511, 127},  {512, 128},  {513, 128},  {1019, 254},
                              {1020, 254}, {1021, 255}, {1022, 255}, {1023, 255}};
    for (const auto &[value, expected] : tenBits)
        QTest::addRow("10 bits, %d", value) << 10 << value << expected;
    QTest::newRow("8 bits stay") << 8 << 0xEF << 0xEF;
    QTest::newRow("1 bit") << 1 << 1 << 255;
    QTest::newRow("above the maximum") << 5 << 40 << 255;
}

void TestColorCode::channelDepths()
{
    QFETCH(int, bits);
    QFETCH(int, value);
    QTEST(channelTo8Bits(quint32(value), (1u << bits) - 1), "expected");
}

void TestColorCode::everyChannelValueGoesToTheNearest_data()
{
    QTest::addColumn<int>("bits");
    for (int bits : {1, 2, 3, 4, 5, 6, 7, 8, 10, 12, 16})
        QTest::addRow("%d bits", bits) << bits;
}

void TestColorCode::everyChannelValueGoesToTheNearest()
{
    QFETCH(int, bits);
    const quint32 maximum = (1u << bits) - 1;
    for (quint32 value = 0; value <= maximum; ++value) {
        const double exact = value * 255.0 / maximum;
        const int scaled = channelTo8Bits(value, maximum);
        // Halves (only odd maxima with 255 can make them) go up.
        if (std::abs(scaled - exact) > 0.5 || (std::abs(scaled - exact) == 0.5 && scaled < exact))
            QFAIL(qPrintable(
                u"%1 of %2 gives %3, the nearest to %4"_s.arg(value).arg(maximum).arg(scaled).arg(
                    exact)));
    }
}

void TestColorCode::eightBitsWidenedComeBackExactly()
{
    // A 30-bit X server holds an 8-bit program's value v as (v << 2) | (v >> 6), a 48-bit
    // one as v * 257.
    for (quint32 v = 0; v < 256; ++v) {
        QCOMPARE(channelTo8Bits((v << 2) | (v >> 6), 1023), int(v));
        QCOMPARE(channelTo8Bits(v * 257, 65535), int(v));
    }
}

QTEST_APPLESS_MAIN(TestColorCode)
#include "tst_color_code.moc"
