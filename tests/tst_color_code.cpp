// SPDX-FileCopyrightText: 2026 The Tovrin team
//
// SPDX-License-Identifier: MIT

#include "color/color_code.h"

#include <QTest>

using namespace Qt::StringLiterals;

class TestColorCode : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void parse_data();
    void parse();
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
    QTest::newRow("line break around") << u"\n#123456"_s << -1;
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

QTEST_APPLESS_MAIN(TestColorCode)
#include "tst_color_code.moc"
