// SPDX-FileCopyrightText: 2026 The Tovrin team
//
// SPDX-License-Identifier: MIT

#pragma once

#include "pick/swatch_surface.h"

#include <QFrame>

class QPushButton;

// The sunken color panel with the "..." button in its left end.
class Swatch : public QFrame, public SwatchSurface
{
    Q_OBJECT
public:
    static constexpr QSize ButtonSize{25, 21};

    explicit Swatch(QWidget *parent);

    QPushButton *findColorButton() const { return m_findColor; }

    void setBackColor(qint32 packedColor) override;
    qint32 BackColor() const override;

protected:
    void paintEvent(QPaintEvent *) override;

private:
    QPushButton *m_findColor;
    // Painted by hand rather than through the palette, so the button inside keeps its own
    // colors and the style caches nothing per picked color.
    QColor m_backColor;
};
