// SPDX-FileCopyrightText: 2026 The Tovrin team
//
// SPDX-License-Identifier: MIT

#include "screen_picking/loupe.h"

#include <QPainter>
#include <QScreen>

using namespace Qt::StringLiterals;

namespace {
constexpr int Cells = 2 * Loupe::Radius + 1;
constexpr int Field = Cells * Loupe::Zoom;
constexpr int TextHeight = 18;
} // namespace

Loupe::Loupe()
    : QWidget(nullptr, Qt::ToolTip | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint |
                           Qt::WindowTransparentForInput | Qt::WindowDoesNotAcceptFocus)
{
    setObjectName(u"loupe"_s);
    setWindowTitle(u"Tovrin loupe"_s);
    setAttribute(Qt::WA_ShowWithoutActivating);
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setFixedSize(Field + 2, Field + 2 + TextHeight);
}

void Loupe::showPixels(const QImage &pixels, QPoint pointer, QScreen *screen, const QRect &area)
{
    m_pixels = pixels;
    m_beyondEdge = false;
    for (int y = 0; y < pixels.height() && !m_beyondEdge; ++y)
        for (int x = 0; x < pixels.width() && !m_beyondEdge; ++x)
            m_beyondEdge = qAlpha(pixels.pixel(x, y)) == 0;
    // Below and right of the pointer, or above and left where the screen ends: never over
    // the pixels shown, which lie within Radius device pixels of the pointer.
    QPoint at = pointer + QPoint(Offset, Offset);
    if (at.x() + width() > area.right() + 1)
        at.setX(pointer.x() - Offset - width());
    if (at.y() + height() > area.bottom() + 1)
        at.setY(pointer.y() - Offset - height());
    if (screen && this->screen() != screen)
        setScreen(screen);
    move(at);
    if (isHidden())
        show();
    update();
}

void Loupe::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.fillRect(rect(), palette().color(QPalette::Window));
    painter.setPen(palette().color(QPalette::WindowText));
    painter.drawRect(rect().adjusted(0, 0, -1, -1));
    if (m_pixels.isNull())
        return;
    // Cells beyond the screen's edge stay transparent and show a plain hatch, not a color.
    const QRect field(1, 1, Field, Field);
    if (m_beyondEdge)
        painter.fillRect(field, QBrush(palette().color(QPalette::Mid), Qt::BDiagPattern));
    painter.drawImage(field, m_pixels); // each pixel a Zoom x Zoom square, not smoothed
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
    const QColor center = m_pixels.pixelColor(Radius, Radius);
    painter.setPen(palette().color(QPalette::WindowText));
    painter.drawText(QRect(1, Field + 1, Field, TextHeight), Qt::AlignCenter,
                     center.name().toUpper());
}
