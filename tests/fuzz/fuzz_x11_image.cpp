// SPDX-FileCopyrightText: 2026 The Tovrin team
//
// SPDX-License-Identifier: MIT

// Pixels as an X server sends them, in whatever format it describes. The input starts with the
// format: flags (1 true color, 2 most significant byte first), bits per pixel, scanline pad,
// the red, green and blue masks (32 bits each) and the image's width and height (16 bits each),
// all little-endian; the rest is the image's data.

#include "fuzz_check.h"
#include "screen_picking/x11_pixel_reader.h"

#include <QImage>

namespace {

constexpr size_t HeaderSize = 19;

quint32 littleEndian(const uint8_t *data, int bytes)
{
    quint32 value = 0;
    for (int i = bytes - 1; i >= 0; --i)
        value = value << 8 | data[i];
    return value;
}

bool opaque(const QColor &color)
{
    return color.isValid() && color.alpha() == 255;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    if (size < HeaderSize)
        return 0;
    X11PixelFormat format;
    format.trueColor = data[0] & 1;
    format.mostSignificantByteFirst = data[0] & 2;
    format.bitsPerPixel = data[1];
    format.scanlinePad = data[2];
    format.redMask = littleEndian(data + 3, 4);
    format.greenMask = littleEndian(data + 7, 4);
    format.blueMask = littleEndian(data + 11, 4);
    const QSize imageSize(int(littleEndian(data + 15, 2)), int(littleEndian(data + 17, 2)));
    const unsigned char *pixels = data + HeaderSize;
    const int length = int(size - HeaderSize);

    // A format holds colors of its own where it is true color, names every channel and stores
    // a pixel in whole bytes, as X servers do.
    const int bits = format.bitsPerPixel;
    const bool holdsColors = format.trueColor && format.redMask && format.greenMask &&
                             format.blueMask && bits % 8 == 0 && bits >= 8 && bits <= 32;
    const int bytes = bits / 8;
    const std::optional<QColor> pixel = decodeX11Pixel(pixels, length, format);
    FUZZ_CHECK(pixel.has_value() == (holdsColors && length >= bytes));
    FUZZ_CHECK(!pixel || opaque(*pixel));

    const QImage image = decodeX11Image(pixels, length, imageSize, format);
    FUZZ_CHECK(image.isNull() || image.size() == imageSize);
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x)
            FUZZ_CHECK(qAlpha(image.pixel(x, y)) == 255);
    }
    // The pads X servers use: each row starts at a multiple of the pad, in bits. The image is
    // whole wherever the data covers its last pixel, and its corners are the pixels there.
    const int pad = format.scanlinePad;
    if (holdsColors && (pad == 8 || pad == 16 || pad == 32) && !imageSize.isEmpty()) {
        const qint64 stride = (qint64(imageSize.width()) * bits + pad - 1) / pad * pad / 8;
        const qint64 last = (imageSize.height() - 1) * stride + (imageSize.width() - 1) * bytes;
        FUZZ_CHECK(image.isNull() == (last + bytes > length));
        if (!image.isNull()) {
            FUZZ_CHECK(image.pixelColor(0, 0) == pixel);
            const QPoint corner(imageSize.width() - 1, imageSize.height() - 1);
            FUZZ_CHECK(image.pixelColor(corner) ==
                       decodeX11Pixel(pixels + last, int(length - last), format));
        }
    }
    return 0;
}
