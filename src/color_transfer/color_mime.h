// SPDX-FileCopyrightText: 2026 The Tovrin team
//
// SPDX-License-Identifier: MIT

#pragma once

#include <QColor>
#include <QImage>
#include <QString>
#include <optional>

class QByteArray;
class QMimeData;

// A color as desktop programs pass it by drag and drop and the clipboard.
namespace color_mime {

inline constexpr QLatin1StringView XColorType{"application/x-color"};

// The code as the code box shows it: 0xRRGGBBFF.
QString codeText(const QColor &color);

// A small picture of the color, as offered with it.
QImage swatchImage(const QColor &color);

// application/x-color (Qt writes it as four 16-bit values, red, green, blue and alpha), the
// code as text and a small picture. The caller owns the result.
QMimeData *encode(const QColor &color);

// What a paste or a drop brought.
struct Content
{
    enum class Kind {
        Color,    // a color (application/x-color, or text that is a color code), opaque
        Text,     // text that is no color code
        Nothing,  // neither
        TimedOut, // the program that offered it did not answer in time
    };
    Kind kind = Kind::Nothing;
    QColor color;
    QString text; // for Text: at most MaxText characters
};

// No paste or drop needs more text: a longer one is no color and too long for a field.
inline constexpr qsizetype MaxText = 64 * 1024;

// What data offers, each format fetched at most once (from another program every fetch is a
// round trip that may wait): application/x-color as Qt, KDE and GTK write it, else text, a
// color code in any form the hex field takes or other text.
Content read(const QMimeData *data);

// The same from what arrived: application/x-color bytes (empty where none came) and text.
Content fromBytes(const QByteArray &xColor, const QString &text);

// The color that data offers, if any.
std::optional<QColor> decode(const QMimeData *data);

// Whether data offers a format a color could come in, judged from the formats alone: a drag
// over a target needs no fetch to show that it would take the drop.
bool offersColor(const QMimeData *data);

// Four 16-bit values in this machine's byte order, red, green, blue and alpha, as GTK writes
// application/x-color.
std::optional<QColor> decodeXColorBytes(const QByteArray &bytes);

} // namespace color_mime
