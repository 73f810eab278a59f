// SPDX-FileCopyrightText: 2026 The Tovrin team
//
// SPDX-License-Identifier: MIT

#include "style/focus_ring.h"

#include "color/contrast.h"

#include <QApplication>
#include <QEvent>
#include <QPainter>
#include <QWidget>

#include <algorithm>

namespace {

bool standsFrom(const QColor &tone, const QList<QColor> &colors)
{
    return std::all_of(colors.cbegin(), colors.cend(), [&tone](const QColor &color) {
        return contrastRatio(tone, color) >= MarkContrast;
    });
}

} // namespace

QColor focusTone(const QPalette &palette, const QColor &against, const QList<QColor> &covered)
{
    const QColor highlight = palette.color(QPalette::Highlight);
    const QColor text = palette.color(QPalette::WindowText);
    if (!covered.isEmpty()) {
        // The grey stands 4.5:1 from black and from white alike.
        for (const QColor &tone :
             {highlight, text, QColor(Qt::black), QColor(Qt::white), QColor(0x76, 0x76, 0x76)}) {
            if (standsFrom(tone, covered + QList<QColor>{against}))
                return tone;
        }
    }
    return firstContrasting(against, MarkContrast, {highlight, text});
}

void drawFocusRing(QPainter *painter, const QRect &ring, const QPalette &palette,
                   const QColor &outside, const QColor &inside, const QList<QColor> &covered)
{
    const QColor outer = focusTone(palette, outside);
    drawFocusRing(
        painter, ring, outer,
        focusTone(palette, inside, standsFrom(outer, covered) ? QList<QColor>() : covered));
}

void drawFocusRing(QPainter *painter, const QRect &ring, const QColor &outerTone,
                   const QColor &innerTone)
{
    if (ring.width() < 2 * FocusRingWidth || ring.height() < 2 * FocusRingWidth)
        return;
    painter->save();
    painter->setRenderHint(QPainter::Antialiasing, false);
    painter->setPen(Qt::NoPen);
    const auto line = [painter](const QRect &edge, const QColor &tone) {
        // Four bars rather than a pen, so no scale factor blurs a line into what it encloses.
        painter->fillRect(QRect(edge.left(), edge.top(), edge.width(), 1), tone);
        painter->fillRect(QRect(edge.left(), edge.bottom(), edge.width(), 1), tone);
        painter->fillRect(QRect(edge.left(), edge.top() + 1, 1, edge.height() - 2), tone);
        painter->fillRect(QRect(edge.right(), edge.top() + 1, 1, edge.height() - 2), tone);
    };
    line(ring, outerTone);
    line(ring.adjusted(1, 1, -1, -1), innerTone);
    painter->restore();
}

namespace {

// Watches the palette of one widget; a child of it.
class SelectionKeeper : public QObject
{
public:
    static constexpr auto Name = "selectionKeeper";

    explicit SelectionKeeper(QWidget *widget) : QObject(widget), m_widget(widget)
    {
        setObjectName(QLatin1StringView(Name));
        widget->installEventFilter(this);
        apply();
    }

    bool eventFilter(QObject *, QEvent *event) override
    {
        if (event->type() == QEvent::PaletteChange)
            apply();
        return false;
    }

private:
    void apply()
    {
        // The theme's own pair, from where the widget inherits it: the pair set here must not
        // hide a later theme's.
        const QWidget *parent = m_widget->parentWidget();
        const QPalette theme = parent ? parent->palette() : QApplication::palette(m_widget);
        QPalette palette = m_widget->palette();
        bool changed = false;
        for (const auto group : {QPalette::Active, QPalette::Inactive}) {
            const QColor highlight = theme.color(group, QPalette::Highlight);
            const QColor text = firstContrasting(highlight, TextContrast,
                                                 {theme.color(group, QPalette::HighlightedText)});
            if (palette.color(group, QPalette::HighlightedText) != text) {
                palette.setColor(group, QPalette::HighlightedText, text);
                changed = true;
            }
        }
        if (changed)
            m_widget->setPalette(palette);
    }

    QWidget *m_widget;
};

} // namespace

void keepSelectionReadable(QWidget *widget)
{
    if (!widget->findChild<QObject *>(QLatin1StringView(SelectionKeeper::Name),
                                      Qt::FindDirectChildrenOnly))
        new SelectionKeeper(widget);
}
