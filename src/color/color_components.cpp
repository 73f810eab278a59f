// SPDX-FileCopyrightText: 2026 The Tovrin team
//
// SPDX-License-Identifier: MIT

#include "color/color_components.h"

#include <cmath>

namespace color_text {

// Appends value in plain decimal, "-" first when negative.
static void appendDecimal(char16_t *&out, qint32 value)
{
    if (value < 0) {
        *out++ = u'-';
        value = -value;
    }
    char16_t digits[3];
    int count = 0;
    do {
        digits[count++] = static_cast<char16_t>(u'0' + value % 10);
        value /= 10;
    } while (value != 0);
    while (count > 0)
        *out++ = digits[--count];
}

QString rgbString(qint32 packed)
{
    // C++ division truncates toward zero, so these remainders carry the sign of packed.
    const qint32 red = packed % 256;
    const qint32 green = (packed >> 8) % 256;
    const qint32 blue = (packed & 0xFF0000) >> 16;
    // Built in place with a single allocation: cheap enough to check all 2^32 inputs.
    char16_t text[13];
    char16_t *out = text;
    appendDecimal(out, red);
    *out++ = u'|';
    appendDecimal(out, green);
    *out++ = u'|';
    appendDecimal(out, blue);
    return QString(reinterpret_cast<const QChar *>(text), out - text);
}

static qint32 toInt32(float component)
{
    // Components are whole numbers; rounding only decides how anything else would look.
    return static_cast<qint32>(std::lrint(component));
}

QString decimal(float component)
{
    return QString::number(toInt32(component));
}

QString hexadecimal(float component)
{
    // Negative values show as their 32-bit two's complement, as an integer cast gives.
    return QString::number(static_cast<quint32>(toInt32(component)), 16).toUpper();
}

} // namespace color_text

QString ColorComponents::LongToRGBString(const qint32 &lColor) const
{
    return color_text::rgbString(lColor);
}

QString ColorComponents::Dec_Red_Color() const
{
    return color_text::decimal(Red_Color);
}

QString ColorComponents::Dec_Green_Color() const
{
    return color_text::decimal(Green_Color);
}

QString ColorComponents::Dec_Blue_Color() const
{
    return color_text::decimal(Blue_Color);
}

QString ColorComponents::Hex_Red_Color() const
{
    return color_text::hexadecimal(Red_Color);
}

QString ColorComponents::Hex_Green_Color() const
{
    return color_text::hexadecimal(Green_Color);
}

QString ColorComponents::Hex_Blue_Color() const
{
    return color_text::hexadecimal(Blue_Color);
}
