// SPDX-FileCopyrightText: 2026 The Tovrin team
//
// SPDX-License-Identifier: MIT

#pragma once

#include <QImage>
#include <QPoint>
#include <QRect>

// What picking from the screen shows as the pointer: a crosshair whose middle leaves the
// pointed pixel bare and, beside it, the device pixels around the pointer magnified, with a
// grid and the middle one outlined, and that one's #RRGGBB below. The magnified square keeps
// clear of the pixels it shows, flipping to the other side near the screen's edges.
namespace Loupe {

inline constexpr int Radius = 5; // 11 x 11 pixels
inline constexpr int Zoom = 9;
inline constexpr int Offset = 24; // from the pointer to the square, in logical pixels
inline constexpr int Width = (2 * Radius + 1) * Zoom + 2; // of the square, in logical pixels
inline constexpr int TextHeight = 18;
inline constexpr int Height = Width + TextHeight;

struct Image
{
    QImage image;   // in device pixels
    QPoint hotSpot; // the pointer's pixel in image
    QRect square;   // where the magnified square is in image
};

// pixels as PixelReader::pixelsAroundPointer gives them; pointer and area (the screen it is
// on) in device pixels; ratio the screen's device pixels per logical pixel.
Image draw(const QImage &pixels, QPoint pointer, const QRect &area, qreal ratio);

} // namespace Loupe
