// SPDX-FileCopyrightText: 2026 The Tovrin team
//
// SPDX-License-Identifier: MIT

#include "screen_picking/loupe.h"

#include "color/color_code.h"

#include <QGuiApplication>
#include <QPainter>
#include <QPalette>
#include <cmath>

namespace Loupe {

namespace {

constexpr int Cells = 2 * Radius + 1;
constexpr int Field = Cells * Zoom;
constexpr int Gap = 4; // of the crosshair around the pointed pixel, in logical pixels
constexpr int Arm = 11;

void drawSquare(QPainter &painter, const QImage &pixels)
{
    const QPalette palette = QGuiApplication::palette();
    const QRect frame(0, 0, Width, Height);
    painter.fillRect(frame, palette.color(QPalette::Window));
    painter.setPen(palette.color(QPalette::WindowText));
    painter.drawRect(frame.adjusted(0, 0, -1, -1));
    // Cells beyond the screen's edge stay transparent and show a plain hatch, not a color.
    const QRect field(1, 1, Field, Field);
    bool beyondEdge = false;
    for (int y = 0; y < pixels.height() && !beyondEdge; ++y)
        for (int x = 0; x < pixels.width() && !beyondEdge; ++x)
            beyondEdge = qAlpha(pixels.pixel(x, y)) == 0;
    if (beyondEdge)
        painter.fillRect(field, QBrush(palette.color(QPalette::Mid), Qt::BDiagPattern));
    painter.drawImage(field, pixels); // each pixel a Zoom x Zoom square, not smoothed
    // The grid between cells, then the middle cell outlined black and white.
    painter.setPen(QColor(128, 128, 128, 110));
    for (int i = 1; i < Cells; ++i) {
        painter.drawLine(1 + i * Zoom, 1, 1 + i * Zoom, Field);
        painter.drawLine(1, 1 + i * Zoom, Field, 1 + i * Zoom);
    }
    const QRect middle(1 + Radius * Zoom, 1 + Radius * Zoom, Zoom, Zoom);
    painter.setPen(Qt::black);
    painter.drawRect(middle.adjusted(-1, -1, 0, 0));
    painter.setPen(Qt::white);
    painter.drawRect(middle.adjusted(-2, -2, 1, 1));
    painter.setPen(palette.color(QPalette::WindowText));
    painter.drawText(QRect(1, Field + 1, Field, TextHeight), Qt::AlignCenter,
                     colorName(pixels.pixelColor(Radius, Radius)));
}

} // namespace

Image draw(const QImage &pixels, QPoint pointer, const QRect &area, qreal ratio)
{
    const auto device = [ratio](int logical) { return int(std::ceil(logical * ratio)); };
    const int arm = device(Arm), gap = device(Gap), offset = device(Offset);
    const QSize square(device(Width), device(Height));
    // Below and right of the pointer, or above and left where the screen ends.
    const bool left = pointer.x() + offset + square.width() > area.right() + 1;
    const bool above = pointer.y() + offset + square.height() > area.bottom() + 1;
    Image loupe;
    loupe.hotSpot =
        QPoint(left ? offset + square.width() : arm, above ? offset + square.height() : arm);
    loupe.square = QRect(QPoint(left ? 0 : arm + offset, above ? 0 : arm + offset), square);
    loupe.image = QImage(arm + 1 + offset + square.width(), arm + 1 + offset + square.height(),
                         QImage::Format_ARGB32_Premultiplied);
    loupe.image.fill(Qt::transparent);

    QPainter painter(&loupe.image);
    // The crosshair, white around black so that it shows on any color.
    const QPoint hot = loupe.hotSpot;
    const int thick = std::max(1, device(1));
    for (const auto &[pen, width] :
         {std::pair{QColor(Qt::white), 3 * thick}, std::pair{QColor(Qt::black), thick}}) {
        painter.setPen(QPen(pen, width, Qt::SolidLine, Qt::FlatCap));
        const QPointF middle = QPointF(hot) + QPointF(0.5, 0.5);
        for (const QPointF &direction :
             {QPointF(1, 0), QPointF(-1, 0), QPointF(0, 1), QPointF(0, -1)})
            painter.drawLine(middle + direction * (gap + 0.5), middle + direction * (arm + 0.5));
    }
    painter.translate(loupe.square.topLeft());
    painter.scale(ratio, ratio);
    drawSquare(painter, pixels);
    return loupe;
}

} // namespace Loupe
