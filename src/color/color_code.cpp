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

static std::optional<QRgb> sixDigits(QStringView digits)
{
    if (digits.size() != 6)
        return std::nullopt;
    QRgb rgb = 0;
    for (QChar c : digits) {
        const int value = hexDigitValue(c);
        if (value < 0)
            return std::nullopt;
        rgb = (rgb << 4) | static_cast<QRgb>(value);
    }
    return qRgb(qRed(rgb), qGreen(rgb), qBlue(rgb));
}

std::optional<QRgb> parseColorCode(QStringView text)
{
    // Only blanks and tabs: a line break or other space inside a paste is not a color.
    const auto isBlank = [](QChar c) { return c == u' ' || c == u'\t'; };
    while (!text.isEmpty() && isBlank(text.front()))
        text = text.sliced(1);
    while (!text.isEmpty() && isBlank(text.back()))
        text.chop(1);

    if (text.startsWith(u'#'))
        return sixDigits(text.sliced(1));
    if (text.size() == 10 && text.startsWith(u"0x"_s, Qt::CaseInsensitive) &&
        text.endsWith(u"ff"_s, Qt::CaseInsensitive))
        return sixDigits(text.sliced(2, 6));
    return sixDigits(text);
}
