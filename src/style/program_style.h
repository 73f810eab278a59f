// SPDX-FileCopyrightText: 2026 The Tovrin team
//
// SPDX-License-Identifier: MIT

#pragma once

#include <QProxyStyle>

// The user's style with focus that every look shows: a ring of the theme's highlight (or of a
// tone that stands out where the highlight does not) on text boxes, spin boxes and the slider,
// and one in the label's color on push buttons, where Fusion draws a faint outline, alike for
// the focused and the default button. The slider and the buttons leave room for the ring.
class ProgramStyle : public QProxyStyle
{
    Q_OBJECT
public:
    // Wraps the style of that name (the application's own where empty).
    explicit ProgramStyle(const QString &baseStyleName = QString());

    void drawPrimitive(PrimitiveElement element, const QStyleOption *option, QPainter *painter,
                       const QWidget *widget = nullptr) const override;
    void drawControl(ControlElement element, const QStyleOption *option, QPainter *painter,
                     const QWidget *widget = nullptr) const override;
    void drawComplexControl(ComplexControl control, const QStyleOptionComplex *option,
                            QPainter *painter, const QWidget *widget = nullptr) const override;
    QRect subControlRect(ComplexControl control, const QStyleOptionComplex *option,
                         SubControl subControl, const QWidget *widget = nullptr) const override;
    using QProxyStyle::polish;
    void polish(QWidget *widget) override;
    QSize sizeFromContents(ContentsType type, const QStyleOption *option, const QSize &size,
                           const QWidget *widget = nullptr) const override;
};

// Puts the program's style over the application's, once.
void useProgramStyle();
