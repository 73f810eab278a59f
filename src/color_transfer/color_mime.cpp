// SPDX-FileCopyrightText: 2026 The Tovrin team
//
// SPDX-License-Identifier: MIT

#include "color_transfer/color_mime.h"

#include "color/color_code.h"

#include <QByteArray>
#include <QMimeData>
#include <cstring>

namespace color_mime {

namespace {

constexpr int ImageSide = 32;

QString hexComponent(int value)
{
    return QString::number(value, 16).toUpper();
}

// 16 bits to 8, to the nearest: GTK truncates red * 0xffff, so 1/255 arrives as 256, not 257.
int eightBits(quint16 value)
{
    return (value * 255 + 32767) / 65535;
}

} // namespace

QString codeText(const QColor &color)
{
    const QColor rgb = color.toRgb();
    return colorCode(hexComponent(rgb.red()), hexComponent(rgb.green()), hexComponent(rgb.blue()));
}

QImage swatchImage(const QColor &color)
{
    QImage image(ImageSide, ImageSide, QImage::Format_RGB32);
    image.fill(QColor::fromRgb(color.rgb()));
    return image;
}

QMimeData *encode(const QColor &color)
{
    const QColor opaque = QColor::fromRgb(color.rgb());
    auto *data = new QMimeData;
    data->setColorData(opaque);
    data->setText(codeText(opaque));
    data->setImageData(swatchImage(opaque));
    return data;
}

std::optional<QColor> decodeXColorBytes(const QByteArray &bytes)
{
    quint16 values[4];
    if (bytes.size() != qsizetype(sizeof values))
        return std::nullopt;
    std::memcpy(values, bytes.constData(), sizeof values);
    return QColor(eightBits(values[0]), eightBits(values[1]), eightBits(values[2]));
}

std::optional<QColor> decode(const QMimeData *data)
{
    if (!data)
        return std::nullopt;
    if (data->hasFormat(XColorType)) {
        // The bytes first: where Qt leaves other programs' data as bytes (Wayland), colorData()
        // reads them as a color's name wherever they spell one ("tomato", a zero, any byte).
        if (const auto fromBytes = decodeXColorBytes(data->data(XColorType)))
            return fromBytes;
        // Qt's own conversion, and data made in this process, which holds a QColor.
        const QVariant color = data->colorData();
        if (color.metaType() == QMetaType::fromType<QColor>() && color.value<QColor>().isValid())
            return QColor::fromRgb(color.value<QColor>().rgb());
    }
    if (data->hasText()) {
        if (const auto typed = parseColorCode(data->text()))
            return QColor::fromRgb(*typed);
    }
    return std::nullopt;
}

} // namespace color_mime
