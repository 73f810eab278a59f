// SPDX-FileCopyrightText: 2026 The Tovrin team
//
// SPDX-License-Identifier: MIT

#pragma once

#include "screen_picking/pixel_reader.h"

#include <QCoreApplication>

#include <optional>

// How the root window stores a pixel: its visual and the pixel's size and byte order.
struct X11PixelFormat
{
    bool trueColor = false;
    quint32 redMask = 0;
    quint32 greenMask = 0;
    quint32 blueMask = 0;
    int bitsPerPixel = 0;
    bool mostSignificantByteFirst = false;
};

// The color of one pixel as X11 returns it in a Z-format image; nothing where the format
// holds no colors of its own (a palette-based visual) or is malformed.
std::optional<QColor> decodeX11Pixel(const unsigned char *data, int length,
                                     const X11PixelFormat &format);

// Reads the pixel under the pointer from the X server, at device resolution.
class X11PixelReader : public PixelReader
{
    Q_DECLARE_TR_FUNCTIONS(X11PixelReader)

public:
    QColor colorUnderPointer(QString *failure) const override;
};
