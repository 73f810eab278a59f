// SPDX-FileCopyrightText: 2026 The Tovrin team
//
// SPDX-License-Identifier: MIT

// Clipboard and drop data as other programs offer it. The input is a list of records, each a
// kind byte and its parts (n: a length of one byte, nn: of two, little-endian):
//   0 n bytes              application/x-color as bytes
//   1 nn text              text/plain
//   2 width height pixels  an image of up to 8 x 8, four bytes a pixel
//   3 n name nn bytes      any format by name
//   4 invalid rrggbbaa     application/x-color as a color of 16-bit components

#include "color_transfer/color_mime.h"
#include "fuzz_check.h"

#include <QMimeData>
#include <algorithm>
#include <cstdlib>
#include <cstring>

namespace {

class Reader
{
public:
    Reader(const uint8_t *data, size_t size) : m_data(data), m_left(size) {}
    bool atEnd() const { return m_left == 0; }
    uint8_t byte()
    {
        if (m_left == 0)
            return 0;
        --m_left;
        return *m_data++;
    }
    QByteArray bytes(size_t length)
    {
        length = std::min(length, m_left);
        const QByteArray taken(reinterpret_cast<const char *>(m_data), qsizetype(length));
        m_data += length;
        m_left -= length;
        return taken;
    }
    QByteArray shortBytes() { return bytes(byte()); }
    QByteArray longBytes()
    {
        const size_t low = byte();
        return bytes(low | size_t(byte()) << 8);
    }

private:
    const uint8_t *m_data;
    size_t m_left;
};

// The nearest 8-bit value of each 16-bit component.
bool nearest(const QColor &color, const quint16 (&values)[4])
{
    const int got[] = {color.red(), color.green(), color.blue()};
    for (int i = 0; i < 3; ++i) {
        if (std::abs(got[i] * 257 - int(values[i])) > 128)
            return false;
    }
    return true;
}

void checkXColorBytes(const QByteArray &bytes)
{
    const std::optional<QColor> color = color_mime::decodeXColorBytes(bytes);
    FUZZ_CHECK(color.has_value() == (bytes.size() == 8));
    if (color) {
        quint16 values[4];
        std::memcpy(values, bytes.constData(), sizeof values);
        FUZZ_CHECK(color->isValid() && color->alpha() == 255 && nearest(*color, values));
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    Reader input(data, size);
    QMimeData mime;
    // What application/x-color holds last: bytes, or a color.
    QVariant xColor;
    while (!input.atEnd()) {
        switch (input.byte() % 5) {
        case 0:
            xColor = input.shortBytes();
            mime.setData(color_mime::XColorType, xColor.toByteArray());
            break;
        case 1:
            mime.setData(QStringLiteral("text/plain"), input.longBytes());
            break;
        case 2: {
            const int width = input.byte() % 8 + 1;
            const int height = input.byte() % 8 + 1;
            QImage image(width, height, QImage::Format_ARGB32);
            image.fill(0);
            const QByteArray pixels = input.bytes(size_t(width * height * 4));
            std::memcpy(image.bits(), pixels.constData(), size_t(pixels.size()));
            mime.setImageData(image);
            break;
        }
        case 3: {
            const QString name = QString::fromUtf8(input.shortBytes());
            const QByteArray bytes = input.longBytes();
            mime.setData(name, bytes);
            if (name == color_mime::XColorType)
                xColor = bytes;
            break;
        }
        default: {
            const bool invalid = input.byte() & 1;
            const QByteArray rgba = input.bytes(8).leftJustified(8, '\0');
            quint16 values[4];
            std::memcpy(values, rgba.constData(), sizeof values);
            const QColor color =
                invalid ? QColor() : QColor::fromRgba64(values[0], values[1], values[2], values[3]);
            mime.setColorData(color);
            xColor = color;
            break;
        }
        }
    }

    const std::optional<QColor> color = color_mime::decode(&mime);
    if (color)
        FUZZ_CHECK(color->isValid() && color->alpha() == 255);
    if (xColor.typeId() == QMetaType::QByteArray) {
        const QByteArray bytes = xColor.toByteArray();
        checkXColorBytes(bytes);
        if (bytes.size() == 8)
            FUZZ_CHECK(color == color_mime::decodeXColorBytes(bytes));
    } else if (xColor.typeId() == QMetaType::QColor && xColor.value<QColor>().isValid()) {
        FUZZ_CHECK(color && color->rgb() == xColor.value<QColor>().rgb());
    }
    return 0;
}
