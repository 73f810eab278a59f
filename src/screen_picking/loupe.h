// SPDX-FileCopyrightText: 2026 The Tovrin team
//
// SPDX-License-Identifier: MIT

#pragma once

#include <QImage>
#include <QWidget>

// A small window beside the pointer while picking from the screen: the device pixels around
// the pointer, magnified, with a grid and the middle one outlined, and that one's #RRGGBB
// below. It keeps clear of the pixels it shows, flipping to the other side near the screen's
// edges, and takes no input.
class Loupe : public QWidget
{
    Q_OBJECT
public:
    static constexpr int Radius = 5; // 11 x 11 pixels
    static constexpr int Zoom = 9;
    static constexpr int Offset = 24; // from the pointer, in logical pixels

    Loupe();

    // pixels as PixelReader::pixelsAroundPointer gives them; pointer and area (the screen's)
    // in logical coordinates of screen.
    void showPixels(const QImage &pixels, QPoint pointer, QScreen *screen, const QRect &area);
    QImage pixels() const { return m_pixels; }

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    QImage m_pixels;
    bool m_beyondEdge = false; // some pixels lie beyond the screen
};
