// SPDX-FileCopyrightText: 2026 The Tovrin team
//
// SPDX-License-Identifier: MIT

#include "color_transfer/color_mime.h"

#include "color/color_code.h"

#include <QByteArray>
#include <QMimeData>
#include <algorithm>
#include <cstring>

using namespace Qt::StringLiterals;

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

Content fromBytes(const QByteArray &xColor, const QString &text)
{
    if (const auto color = decodeXColorBytes(xColor))
        return {Content::Kind::Color, *color, {}};
    if (const auto typed = parseColorCode(text))
        return {Content::Kind::Color, QColor::fromRgb(*typed), {}};
    if (!text.isEmpty())
        return {Content::Kind::Text, {}, text.first(std::min(text.size(), MaxText))};
    return {};
}

Content read(const QMimeData *data)
{
    if (!data)
        return {};
    if (data->hasFormat(XColorType)) {
        // One fetch, as bytes: other programs write four 16-bit values, which colorData()
        // would lose where Qt does not convert them (Wayland); data made in this process gives
        // the color's name.
        const QByteArray bytes = data->data(XColorType);
        if (const auto color = decodeXColorBytes(bytes))
            return {Content::Kind::Color, *color, {}};
        // Qt names a color that is not opaque #AARRGGBB, which a typed code would read as
        // #RRGGBBAA: read as Qt wrote it, its alpha dropped.
        if (const QColor named =
                QColor::fromString(QLatin1StringView(bytes.first(qMin(bytes.size(), 16))));
            named.isValid())
            return {Content::Kind::Color, QColor::fromRgb(named.rgb()), {}};
    }
    // QMimeData::text() asks for UTF-8 text and then, where none came, for any: two fetches
    // where one does.
    for (const QLatin1StringView format : {"text/plain;charset=utf-8"_L1, "text/plain"_L1}) {
        if (data->hasFormat(format))
            return fromBytes({}, QString::fromUtf8(data->data(format)));
    }
    return {};
}

std::optional<QColor> decode(const QMimeData *data)
{
    const Content content = read(data);
    return content.kind == Content::Kind::Color ? std::optional(content.color) : std::nullopt;
}

bool offersColor(const QMimeData *data)
{
    return data && (data->hasFormat(XColorType) || data->hasFormat("text/plain"_L1) ||
                    data->hasFormat("text/plain;charset=utf-8"_L1));
}

} // namespace color_mime
