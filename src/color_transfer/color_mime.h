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

// The color that data offers: application/x-color as Qt, KDE and GTK write it, else text in
// any form the hex field takes. Opaque, whatever alpha came with it.
std::optional<QColor> decode(const QMimeData *data);

// Four 16-bit values in this machine's byte order, red, green, blue and alpha, as GTK writes
// application/x-color.
std::optional<QColor> decodeXColorBytes(const QByteArray &bytes);

} // namespace color_mime
