// SPDX-FileCopyrightText: 2026 The Tovrin team
//
// SPDX-License-Identifier: MIT

#include "looks.h"

#include <QHash>
#include <QStyle>
#include <QStyleFactory>
#include <algorithm>
#include <cmath>
#include <memory>

using namespace Qt::StringLiterals;

namespace tovrin::test {

namespace {

// A palette in QPalette::ColorRole order, as qt6ct writes its schemes.
QPalette fromRoles(const QList<QRgb> &roles)
{
    QPalette palette;
    for (int role = 0; role < roles.size(); ++role)
        palette.setColor(QPalette::ColorRole(role), QColor::fromRgb(roles[role]));
    return palette;
}

// Like Qt's KDE theme reads kdeglobals: the rest of the roles derived from button and window.
QPalette fromKdeColors(QColor window, QColor windowText, QColor view, QColor viewText,
                       QColor button, QColor buttonText, QColor selection, QColor selectionText)
{
    QPalette palette(button, window);
    palette.setColor(QPalette::WindowText, windowText);
    palette.setColor(QPalette::Base, view);
    palette.setColor(QPalette::Text, viewText);
    palette.setColor(QPalette::ButtonText, buttonText);
    palette.setColor(QPalette::Highlight, selection);
    palette.setColor(QPalette::HighlightedText, selectionText);
    return palette;
}

double linear(int channel)
{
    const double c = channel / 255.0;
    return c <= 0.04045 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
}

double luminance(const QColor &color)
{
    return 0.2126 * linear(color.red()) + 0.7152 * linear(color.green()) +
           0.0722 * linear(color.blue());
}

} // namespace

QList<Look> looks()
{
    const std::unique_ptr<QStyle> fusion(QStyleFactory::create(u"Fusion"_s));
    // /usr/share/qt6ct/colors/darker.conf, active colors.
    const QPalette darker =
        fromRoles({0xffffff, 0x424245, 0x979797, 0x5e5c5b, 0x302f2e, 0x4a4947, 0xffffff,
                   0xffffff, 0xffffff, 0x3d3d3d, 0x222020, 0xe7e4e0, 0x12608a, 0xf9f9f9,
                   0x0986d3, 0xa70b06, 0x5c5b5a, 0xffffff, 0x3f3f36, 0xffffff, 0xffffff});
    QPalette highContrast(Qt::black, Qt::black);
    for (const auto role : {QPalette::WindowText, QPalette::Text, QPalette::ButtonText,
                            QPalette::BrightText, QPalette::ToolTipText})
        highContrast.setColor(role, Qt::white);
    highContrast.setColor(QPalette::Base, Qt::black);
    highContrast.setColor(QPalette::Highlight, Qt::yellow);
    highContrast.setColor(QPalette::HighlightedText, Qt::black);
    // /usr/share/color-schemes/BreezeDark.colors.
    const QPalette breezeDark = fromKdeColors(
        QColor(42, 46, 50), QColor(252, 252, 252), QColor(27, 30, 32), QColor(252, 252, 252),
        QColor(49, 54, 59), QColor(252, 252, 252), QColor(61, 174, 233), QColor(252, 252, 252));
    // A high-contrast scheme as qt6ct writes one: white on black, frames white, yellow highlight.
    const QPalette qt6ctHighContrast =
        fromRoles({0xffffff, 0x000000, 0xffffff, 0xffffff, 0xffffff, 0xffffff, 0xffffff,
                   0xffffff, 0xffffff, 0x000000, 0x000000, 0xffffff, 0xffff00, 0x000000,
                   0xffff00, 0xff00ff, 0x000000, 0x000000, 0x000000, 0xffffff, 0xffffff});
    return {{u"Fusion"_s, fusion->standardPalette()},
            {u"qt6ct darker"_s, darker},
            {u"high contrast"_s, highContrast},
            {u"qt6ct high contrast"_s, qt6ctHighContrast},
            {u"Breeze Dark"_s, breezeDark}};
}

double contrast(const QColor &a, const QColor &b)
{
    const double la = luminance(a);
    const double lb = luminance(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

QColor mostCommonColor(const QImage &image, const QRect &area)
{
    QHash<QRgb, int> counts;
    const QRect inside = area & image.rect();
    for (int y = inside.top(); y <= inside.bottom(); ++y)
        for (int x = inside.left(); x <= inside.right(); ++x)
            ++counts[image.pixel(x, y) | 0xFF000000];
    QRgb best = 0;
    int most = -1;
    for (auto it = counts.cbegin(); it != counts.cend(); ++it) {
        if (it.value() > most) {
            most = it.value();
            best = it.key();
        }
    }
    return QColor::fromRgb(best);
}

QColor farthestColor(const QImage &image, const QRect &area, const QColor &from)
{
    const QRect inside = area & image.rect();
    QColor farthest = from;
    int most = -1;
    for (int y = inside.top(); y <= inside.bottom(); ++y) {
        for (int x = inside.left(); x <= inside.right(); ++x) {
            const QColor c = image.pixelColor(x, y);
            const int dr = c.red() - from.red();
            const int dg = c.green() - from.green();
            const int db = c.blue() - from.blue();
            if (dr * dr + dg * dg + db * db > most) {
                most = dr * dr + dg * dg + db * db;
                farthest = c;
            }
        }
    }
    return farthest;
}

QList<QPoint> changedPixels(const QImage &before, const QImage &after)
{
    QList<QPoint> changed;
    for (int y = 0; y < std::min(before.height(), after.height()); ++y)
        for (int x = 0; x < std::min(before.width(), after.width()); ++x)
            if (before.pixel(x, y) != after.pixel(x, y))
                changed.append(QPoint(x, y));
    return changed;
}

double weakestEdge(const QImage &before, const QImage &after, const QRect &skip)
{
    double weakest = 21;
    for (const QPoint p : changedPixels(before, after)) {
        for (const QPoint step : {QPoint(1, 0), QPoint(-1, 0), QPoint(0, 1), QPoint(0, -1)}) {
            const QPoint q = p + step;
            if (!after.rect().contains(q) || skip.contains(q) || before.pixel(q) != after.pixel(q))
                continue;
            weakest = std::min(weakest, contrast(after.pixelColor(p), after.pixelColor(q)));
        }
    }
    return weakest;
}

} // namespace tovrin::test
