// SPDX-FileCopyrightText: 2026 The Tovrin team
//
// SPDX-License-Identifier: MIT

#pragma once

// The looks that users bring, as palettes, and measuring what the program draws in them.

#include <QColor>
#include <QImage>
#include <QList>
#include <QPalette>
#include <QString>

namespace tovrin::test {

struct Look
{
    QString name;
    QPalette palette;
};

// Fusion's own palette, qt6ct's bundled "darker" scheme, a high-contrast palette (black, white
// and yellow) as an application sets one, the same as a qt6ct scheme (its frames white) and
// KDE's Breeze Dark colors.
QList<Look> looks();

// WCAG 2.x contrast of two colors, 1 to 21.
double contrast(const QColor &a, const QColor &b);

// The most common color of image within area.
QColor mostCommonColor(const QImage &image, const QRect &area);
// The color of image within area that lies farthest (RGB distance) from from.
QColor farthestColor(const QImage &image, const QRect &area, const QColor &from);

// Where two images of one size differ.
QList<QPoint> changedPixels(const QImage &before, const QImage &after);

// The lowest contrast between a changed pixel and an unchanged one beside it (four-neighbours,
// in after), leaving out the neighbours inside skip. 21 where nothing changed.
double weakestEdge(const QImage &before, const QImage &after, const QRect &skip = QRect());

} // namespace tovrin::test
