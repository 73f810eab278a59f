// SPDX-FileCopyrightText: 2026 The Tovrin team
//
// SPDX-License-Identifier: MIT

#include "style/program_style.h"

#include "color/contrast.h"
#include "style/focus_ring.h"

#include <QAbstractButton>
#include <QApplication>
#include <QLineEdit>
#include <QPainter>
#include <QStyleOption>

ProgramStyle::ProgramStyle(const QString &baseStyleName)
    : QProxyStyle(baseStyleName.isEmpty() ? QApplication::style()->name() : baseStyleName)
{
}

void ProgramStyle::drawPrimitive(PrimitiveElement element, const QStyleOption *option,
                                 QPainter *painter, const QWidget *widget) const
{
    if (element == PE_FrameLineEdit && (option->state & State_HasFocus)) {
        // Fusion's focus outline on a text box reaches 2:1 in dark themes: the ring instead.
        QStyleOption plain(*option);
        plain.state &= ~State_HasFocus;
        QProxyStyle::drawPrimitive(element, &plain, painter, widget);
        drawFocusRing(painter, option->rect, option->palette,
                      option->palette.color(QPalette::Window),
                      option->palette.color(QPalette::Base));
        return;
    }
    if (element != PE_FrameFocusRect) {
        QProxyStyle::drawPrimitive(element, option, painter, widget);
        return;
    }
    // Buttons draw it on their face, in their text's color; other controls on the window.
    if (qobject_cast<const QAbstractButton *>(widget)) {
        const QColor tone = firstContrasting(option->palette.color(QPalette::Button), TextContrast,
                                             {option->palette.color(QPalette::ButtonText)});
        drawFocusRing(painter, option->rect, tone, tone);
        return;
    }
    const QColor window = option->palette.color(QPalette::Window);
    drawFocusRing(painter, option->rect, option->palette, window, window);
}

void ProgramStyle::drawComplexControl(ComplexControl control, const QStyleOptionComplex *option,
                                      QPainter *painter, const QWidget *widget) const
{
    if (control == CC_SpinBox && (option->state & State_HasFocus)) {
        if (const auto *spin = qstyleoption_cast<const QStyleOptionSpinBox *>(option)) {
            QStyleOptionSpinBox plain(*spin);
            plain.state &= ~State_HasFocus;
            QProxyStyle::drawComplexControl(control, &plain, painter, widget);
            drawFocusRing(painter, option->rect, option->palette,
                          option->palette.color(QPalette::Window),
                          option->palette.color(QPalette::Base));
            return;
        }
    }
    if (control == CC_Slider && (option->state & State_HasFocus)) {
        if (const auto *slider = qstyleoption_cast<const QStyleOptionSlider *>(option)) {
            // Only the ring tells focus: Fusion's own hint, a tinted groove, reaches 2:1.
            QStyleOptionSlider plain(*slider);
            plain.state &= ~State_HasFocus;
            QProxyStyle::drawComplexControl(control, &plain, painter, widget);
            const QColor window = option->palette.color(QPalette::Window);
            drawFocusRing(painter, option->rect, option->palette, window, window);
            return;
        }
    }
    QProxyStyle::drawComplexControl(control, option, painter, widget);
}

void ProgramStyle::drawControl(ControlElement element, const QStyleOption *option,
                               QPainter *painter, const QWidget *widget) const
{
    const auto *button = qstyleoption_cast<const QStyleOptionButton *>(option);
    if (element != CE_PushButton || !button || !(option->state & State_HasFocus)) {
        QProxyStyle::drawControl(element, option, painter, widget);
        return;
    }
    // Fusion outlines the focused and the default button alike, faintly: the button is drawn
    // as if unfocused, and the ring on its face tells focus, the default button's included.
    QStyleOptionButton plain(*button);
    plain.state &= ~State_HasFocus;
    QProxyStyle::drawControl(element, &plain, painter, widget);
    // In the label's own color: the face is a gradient, tinted on the default button, and the
    // theme keeps its text readable on every shade of it.
    const QColor face = option->palette.color(QPalette::Button);
    const QColor tone =
        firstContrasting(face, TextContrast, {option->palette.color(QPalette::ButtonText)});
    // One pixel of face inside the outline (which Fusion draws in the highlight on the default
    // button), then the ring, clear of the label: the button is that much wider for it.
    drawFocusRing(painter, option->rect.adjusted(2, 2, -2, -2), tone, tone);
}

QRect ProgramStyle::subControlRect(ComplexControl control, const QStyleOptionComplex *option,
                                   SubControl subControl, const QWidget *widget) const
{
    const auto *slider = qstyleoption_cast<const QStyleOptionSlider *>(option);
    if (control != CC_Slider || !slider)
        return QProxyStyle::subControlRect(control, option, subControl, widget);
    // The groove and the handle keep clear of the focus ring.
    QStyleOptionSlider inner = *slider;
    inner.rect =
        option->rect.adjusted(FocusRingWidth, FocusRingWidth, -FocusRingWidth, -FocusRingWidth);
    return QProxyStyle::subControlRect(control, &inner, subControl, widget);
}

QSize ProgramStyle::sizeFromContents(ContentsType type, const QStyleOption *option,
                                     const QSize &size, const QWidget *widget) const
{
    const QSize base = QProxyStyle::sizeFromContents(type, option, size, widget);
    if (type == CT_Slider)
        return base + QSize(2 * FocusRingWidth, 2 * FocusRingWidth);
    if (type == CT_PushButton)
        return base + QSize(2 * FocusRingWidth, 0);
    return base;
}

void ProgramStyle::polish(QWidget *widget)
{
    QProxyStyle::polish(widget);
    // Spin boxes select their number when Tab reaches them: that text too must read well.
    if (qobject_cast<QLineEdit *>(widget))
        keepSelectionReadable(widget);
}

void useProgramStyle()
{
    if (!qobject_cast<ProgramStyle *>(QApplication::style()))
        QApplication::setStyle(new ProgramStyle);
}
