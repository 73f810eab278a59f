// SPDX-FileCopyrightText: 2026 The Tovrin team
//
// SPDX-License-Identifier: MIT

#include "color/color_code.h"

using namespace Qt::StringLiterals;

static QString twoDigits(const QString &hex)
{
    return hex.size() == 1 ? QLatin1Char('0') + hex : hex;
}

QString colorCode(const QString &hexRed, const QString &hexGreen, const QString &hexBlue)
{
    return u"0x"_s + twoDigits(hexRed) + twoDigits(hexGreen) + twoDigits(hexBlue) + u"FF"_s;
}

QString colorName(const QColor &color)
{
    return color.name(QColor::HexRgb).toUpper();
}

static int hexDigitValue(QChar c)
{
    const char16_t u = c.unicode();
    if (u >= u'0' && u <= u'9')
        return u - u'0';
    if (u >= u'a' && u <= u'f')
        return u - u'a' + 10;
    if (u >= u'A' && u <= u'F')
        return u - u'A' + 10;
    return -1;
}

// The value of hexadecimal digits, or nothing where one is not a digit.
static std::optional<quint32> hexValue(QStringView digits)
{
    quint32 value = 0;
    for (QChar c : digits) {
        const int digit = hexDigitValue(c);
        if (digit < 0)
            return std::nullopt;
        value = (value << 4) | quint32(digit);
    }
    return value;
}

std::optional<QRgb> parseColorCode(QStringView text)
{
    // Whitespace around, as a copied line brings; none inside.
    const auto isSpace = [](QChar c) {
        return c == u' ' || c == u'\t' || c == u'\n' || c == u'\r' || c == u'\v' || c == u'\f';
    };
    while (!text.isEmpty() && isSpace(text.front()))
        text = text.sliced(1);
    while (!text.isEmpty() && isSpace(text.back()))
        text.chop(1);
    // No code is longer than 10 characters: the rest need not be looked at.
    if (text.size() > 10)
        return std::nullopt;

    if (text.startsWith(u'#')) {
        const QStringView digits = text.sliced(1);
        const auto value = hexValue(digits);
        if (!value)
            return std::nullopt;
        switch (digits.size()) {
        case 3: // #RGB: each digit twice
            return qRgb(int((*value >> 8) & 0xF) * 0x11, int((*value >> 4) & 0xF) * 0x11,
                        int(*value & 0xF) * 0x11);
        case 6:
            return qRgb(int(*value >> 16), int((*value >> 8) & 0xFF), int(*value & 0xFF));
        case 8: // #RRGGBBAA: the color, whatever its alpha
            return qRgb(int(*value >> 24), int((*value >> 16) & 0xFF), int((*value >> 8) & 0xFF));
        default:
            return std::nullopt;
        }
    }
    if (text.size() == 10 && text.startsWith(u"0x"_s, Qt::CaseInsensitive) &&
        text.endsWith(u"ff"_s, Qt::CaseInsensitive))
        text = text.sliced(2, 6);
    const auto value = text.size() == 6 ? hexValue(text) : std::nullopt;
    if (!value)
        return std::nullopt;
    return qRgb(int(*value >> 16), int((*value >> 8) & 0xFF), int(*value & 0xFF));
}
