// SPDX-FileCopyrightText: 2026 The Tovrin team
//
// SPDX-License-Identifier: MIT

// Codes as people type and paste them. The first byte picks what the rest is: '0' text in
// UTF-8, '1' text in UTF-16, '2' a color and how to write it.

#include "color/color_code.h"
#include "fuzz_check.h"

#include <fuzzer/FuzzedDataProvider.h>

#include <QString>
#include <cstring>

using namespace Qt::StringLiterals;

namespace {

bool isSpace(QChar c)
{
    return c == u' ' || c == u'\t' || c == u'\n' || c == u'\r' || c == u'\v' || c == u'\f';
}

void checkAnyText(QStringView text)
{
    const std::optional<QRgb> color = parseColorCode(text);
    if (color) {
        FUZZ_CHECK(qAlpha(*color) == 255);
        FUZZ_CHECK(parseColorCode(colorName(QColor::fromRgb(*color))) == color);
    }
    // No code is longer than ten characters; a longer text is one only with whitespace around.
    if (text.size() > 10 && !isSpace(text.front()) && !isSpace(text.back()))
        FUZZ_CHECK(!color);
}

QString hexDigits(uint value, int digits, FuzzedDataProvider &input)
{
    QString text = QString::number(value, 16).rightJustified(digits, u'0');
    for (QChar &c : text) {
        if (input.ConsumeBool())
            c = c.toUpper();
    }
    return text;
}

QString whitespace(FuzzedDataProvider &input)
{
    static constexpr char16_t spaces[] = u" \t\n\r\v\f";
    QString text;
    for (int count = input.ConsumeIntegralInRange(0, 3); count > 0; --count)
        text += QChar(spaces[input.ConsumeIntegralInRange<size_t>(0, 5)]);
    return text;
}

// A color written in one of the forms the hex field takes reads back as that color; with
// whitespace inside it is no color.
void checkWrittenColor(FuzzedDataProvider &input)
{
    int red = input.ConsumeIntegral<quint8>();
    int green = input.ConsumeIntegral<quint8>();
    int blue = input.ConsumeIntegral<quint8>();
    const quint8 alpha = input.ConsumeIntegral<quint8>();
    const uint rgb = uint(red << 16 | green << 8 | blue);
    QString code;
    switch (input.ConsumeIntegralInRange(0, 4)) {
    case 0:
        code = u'#' + hexDigits(rgb, 6, input);
        break;
    case 1:
        code = hexDigits(rgb, 6, input);
        break;
    case 2:
        code = (input.ConsumeBool() ? u"0X"_s : u"0x"_s) + hexDigits(rgb, 6, input) +
               hexDigits(0xFF, 2, input);
        break;
    case 3: { // #RGB stands for each digit twice
        const uint r = uint(red) & 0xF, g = uint(green) & 0xF, b = uint(blue) & 0xF;
        code = u'#' + hexDigits(r << 8 | g << 4 | b, 3, input);
        red = int(r * 0x11);
        green = int(g * 0x11);
        blue = int(b * 0x11);
        break;
    }
    default:
        code = u'#' + hexDigits(rgb << 8 | alpha, 8, input);
        break;
    }
    const bool spaceInside = input.ConsumeBool();
    if (spaceInside)
        code.insert(input.ConsumeIntegralInRange<qsizetype>(1, code.size() - 1),
                    input.ConsumeBool() ? u' ' : u'\t');
    const QString text = whitespace(input) + code + whitespace(input);
    const std::optional<QRgb> color = parseColorCode(text);
    if (spaceInside)
        FUZZ_CHECK(!color);
    else
        FUZZ_CHECK(color == qRgb(red, green, blue));
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    if (size == 0)
        return 0;
    const auto *rest = reinterpret_cast<const char *>(data + 1);
    const auto length = qsizetype(size - 1);
    switch (data[0] % 3) {
    case 0:
        checkAnyText(QString::fromUtf8(rest, length));
        break;
    case 1: {
        // Any UTF-16, unpaired surrogates included.
        QString text(length / 2, Qt::Uninitialized);
        std::memcpy(text.data(), rest, size_t(text.size()) * sizeof(char16_t));
        checkAnyText(text);
        break;
    }
    default: {
        FuzzedDataProvider input(data + 1, size - 1);
        checkWrittenColor(input);
        break;
    }
    }
    return 0;
}
