// SPDX-FileCopyrightText: 2026 The Tovrin team
//
// SPDX-License-Identifier: MIT

#include "swatch/swatch.h"

#include "accessibility/roles.h"
#include "color/color_code.h"
#include "color/color_naming.h"
#include "color/packed_color.h"
#include "color_transfer/color_drag_source.h"
#include "color_transfer/color_menu.h"
#include "style/fixed_font.h"
#include "style/focus_ring.h"

#include <QPainter>
#include <QPushButton>

using namespace Qt::StringLiterals;

Swatch::Swatch(QWidget *parent) : QFrame(parent), m_findColor(new QPushButton(this))
{
    // To assistive tools an image of the chosen color, which says its code where the focus is,
    // and the button a control beside it, not inside it: entering the button from elsewhere,
    // Orca 48 would speak a containing panel's description first, code and all, and of a
    // focused panel it speaks the description twice.
    presentWidgetsAs(staticMetaObject, QAccessible::Graphic);
    presentBesideItsContainer(m_findColor);
    m_findColor->setText(u"..."_s);
    setObjectName(u"Picture1"_s);
    setFrameStyle(QFrame::Panel | QFrame::Sunken);
    setLineWidth(2);
    setFocusPolicy(Qt::TabFocus);
    setAccessibleName(tr("Selected color"));
    setAccessibleDescription(tr("No color chosen yet"));

    m_findColor->setObjectName(u"FindColor"_s);
    //: The "..." button's name for screen readers
    m_findColor->setAccessibleName(tr("Choose color"));
    m_findColor->setAccessibleDescription(tr("Opens the color dialog"));
    m_findColor->setAutoDefault(false);
    m_findColor->setDefault(false);
    m_findColor->setGeometry(QRect(QPoint(lineWidth(), lineWidth()), ButtonSize));
    // The button's place is fixed; a larger application font would cut its dots off.
    m_findColor->setFont(fixedSizeFont(m_findColor->font(), ClassicPointSize));

    // Until a pick paints it, there is no color to drag or copy. Its menu has Copy alone: the
    // owner's color comes only from a confirmed pick.
    new ColorDragSource(this, [this] { return m_backColor; });
    addColorMenu(this, [this] { return m_backColor; });
}

void Swatch::setBackColor(qint32 packedColor)
{
    m_backColor = fromPacked(packedColor);
    //: A color's code and then the name of its color, as in "#0080FF, blue"
    const QString described =
        tr("%1, %2").arg(colorName(m_backColor), color_naming::nameOf(m_backColor.rgb()));
    setAccessibleDescription(tr("%1. Ctrl+C copies it").arg(described));
    setToolTip(described);
    // After a pick the focus is back on the button: it tells what was chosen.
    m_findColor->setAccessibleDescription(
        tr("Opens the color dialog. Chosen color: %1").arg(described));
    update();
}

qint32 Swatch::BackColor() const
{
    // Until a pick paints it, the swatch shows the window's own background.
    return toPacked(m_backColor.isValid() ? m_backColor : palette().color(QPalette::Window));
}

void Swatch::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    const QColor shown = fromPacked(BackColor());
    if (m_backColor.isValid())
        painter.fillRect(contentsRect(), m_backColor);
    // Focus takes the place of the sunken border, never a pixel of the color.
    if (hasFocus())
        drawFocusRing(&painter, rect(), palette(), palette().color(QPalette::Window), shown,
                      {palette().color(QPalette::Dark), palette().color(QPalette::Light)});
    else
        drawFrame(&painter);
}
