#include "picking/swatch.h"

#include "picking/packed_color.h"

#include <QPainter>
#include <QPushButton>
#include <QStyleOptionFocusRect>

using namespace Qt::StringLiterals;

Swatch::Swatch(QWidget *parent) : QFrame(parent), FindColor(new QPushButton(u"..."_s, this))
{
    setObjectName(u"Picture1"_s);
    setFrameStyle(QFrame::Panel | QFrame::Sunken);
    setLineWidth(2);
    setFocusPolicy(Qt::TabFocus);
    // Fill with the window's own color until a pick paints it.
    setAutoFillBackground(true);
    setBackgroundRole(QPalette::Window);
    setAccessibleName(u"Selected color"_s);
    setAccessibleDescription(u"No color chosen yet"_s);

    FindColor->setObjectName(u"FindColor"_s);
    FindColor->setAccessibleName(u"Choose color"_s);
    FindColor->setAccessibleDescription(u"Opens the color dialog"_s);
    FindColor->setAutoDefault(false);
    FindColor->setDefault(false);
    FindColor->setGeometry(QRect(QPoint(lineWidth(), lineWidth()), ButtonSize));
}

void Swatch::setBackColor(qint32 packedColor)
{
    QPalette swatchPalette = palette();
    swatchPalette.setColor(QPalette::Window, fromPacked(packedColor));
    setPalette(swatchPalette);
    setAccessibleDescription(fromPacked(packedColor).name().toUpper());
}

qint32 Swatch::BackColor() const
{
    return toPacked(palette().color(QPalette::Window));
}

void Swatch::paintEvent(QPaintEvent *event)
{
    QFrame::paintEvent(event);
    if (!hasFocus())
        return;
    // The panel takes focus from the keyboard; show where it is, right of the button.
    QPainter painter(this);
    QStyleOptionFocusRect option;
    option.initFrom(this);
    option.rect = contentsRect().adjusted(ButtonSize.width() + 2, 2, -2, -2);
    option.backgroundColor = palette().color(QPalette::Window);
    style()->drawPrimitive(QStyle::PE_FrameFocusRect, &option, &painter, this);
}
