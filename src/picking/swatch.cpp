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
    m_backColor = fromPacked(packedColor);
    setAccessibleDescription(m_backColor.name().toUpper());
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
    if (m_backColor.isValid())
        painter.fillRect(contentsRect(), m_backColor);
    drawFrame(&painter);
    if (!hasFocus())
        return;
    // The panel takes focus from the keyboard; show where it is, right of the button.
    QStyleOptionFocusRect option;
    option.initFrom(this);
    option.rect = contentsRect().adjusted(ButtonSize.width() + 2, 2, -2, -2);
    option.backgroundColor = fromPacked(BackColor());
    style()->drawPrimitive(QStyle::PE_FrameFocusRect, &option, &painter, this);
}
