// SPDX-FileCopyrightText: 2026 The Tovrin team
//
// SPDX-License-Identifier: MIT

#include "color_dialog/color_widgets.h"

#include "accessibility/roles.h"
#include "color/color_code.h"
#include "color/color_naming.h"
#include "support/keyboard.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QStyleOptionFocusRect>
#include <algorithm>

using namespace Qt::StringLiterals;

ColorWell::ColorWell(const QColor &color, const QString &accessibleLabel, QWidget *parent)
    : QAbstractButton(parent), m_label(accessibleLabel)
{
    setFocusPolicy(Qt::StrongFocus);
    setCheckable(true);
    setAutoExclusive(true);
    setColor(color);
}

void ColorWell::setColor(const QColor &color)
{
    m_color = color;
    setAccessibleName(m_label + u": "_s + colorName(color));
    // Said as the arrow keys reach the well.
    setAccessibleDescription(color_naming::nameOf(color.rgb()));
    update();
}

void ColorWell::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    const QRect cell = rect().adjusted(2, 2, -2, -2);
    if (isChecked()) {
        painter.setPen(palette().color(QPalette::WindowText));
        painter.drawRect(rect().adjusted(0, 0, -1, -1));
    }
    painter.fillRect(cell, m_color);
    painter.setPen(palette().color(QPalette::Dark));
    painter.drawRect(cell.adjusted(0, 0, -1, -1));
    if (hasFocus()) {
        // The style's own focus ring, so a high-contrast style shows it its way.
        QStyleOptionFocusRect option;
        option.initFrom(this);
        option.backgroundColor = m_color;
        style()->drawPrimitive(QStyle::PE_FrameFocusRect, &option, &painter, this);
    }
}

HueSaturationField::HueSaturationField(QWidget *parent) : QWidget(parent)
{
    // A picture to assistive tools: a second way to set what the Hue and Saturation boxes set.
    presentWidgetsAs(staticMetaObject, QAccessible::Graphic);
    setFocusPolicy(Qt::StrongFocus);
    setAccessibleName(tr("Hue and saturation"));
    describe();
    setMinimumSize(sizeHint());
    setCursor(Qt::CrossCursor);
}

void HueSaturationField::setHueSaturation(int hue, int saturation)
{
    if (hue == m_hue && saturation == m_saturation)
        return;
    // Only where the marker was and where it goes: a pick from the screen moves it on every
    // pointer motion.
    update(markerArea());
    m_hue = hue;
    m_saturation = saturation;
    describe();
    update(markerArea());
}

QPoint HueSaturationField::markerPosition() const
{
    const int lastX = std::max(1, width() - 1);
    const int lastY = std::max(1, height() - 1);
    return {m_hue * lastX / 359, (255 - m_saturation) * lastY / 255};
}

QRect HueSaturationField::markerArea() const
{
    return QRect(markerPosition() - QPoint(10, 10), QSize(21, 21));
}

void HueSaturationField::describe()
{
    setAccessibleDescription(tr("Hue %1, saturation %2. Arrow keys move the marker; the Hue "
                                "and Saturation boxes set the same.")
                                 .arg(m_hue)
                                 .arg(m_saturation));
}

void HueSaturationField::updateGradient()
{
    // Built in device pixels, so the field is as sharp at scale 2 as at scale 1.
    const qreal ratio = devicePixelRatioF();
    const QSize pixels = (QSizeF(size()) * ratio).toSize();
    if (m_gradient.size() == pixels && m_gradient.devicePixelRatio() == ratio)
        return;
    m_gradient = QImage(pixels, QImage::Format_RGB32);
    m_gradient.setDevicePixelRatio(ratio);
    const int lastX = std::max(1, pixels.width() - 1);
    const int lastY = std::max(1, pixels.height() - 1);
    for (int y = 0; y < pixels.height(); ++y) {
        auto *line = reinterpret_cast<QRgb *>(m_gradient.scanLine(y));
        const int saturation = 255 - y * 255 / lastY;
        for (int x = 0; x < pixels.width(); ++x)
            line[x] = QColor::fromHsv(x * 359 / lastX, saturation, 255).rgb();
    }
}

void HueSaturationField::paintEvent(QPaintEvent *)
{
    updateGradient();
    QPainter painter(this);
    painter.drawImage(0, 0, m_gradient);
    const QPoint marker = markerPosition();
    painter.setPen(QPen(Qt::black, 2));
    painter.drawLine(marker - QPoint(8, 0), marker - QPoint(3, 0));
    painter.drawLine(marker + QPoint(3, 0), marker + QPoint(8, 0));
    painter.drawLine(marker - QPoint(0, 8), marker - QPoint(0, 3));
    painter.drawLine(marker + QPoint(0, 3), marker + QPoint(0, 8));
    if (hasFocus()) {
        QStyleOptionFocusRect option;
        option.initFrom(this);
        style()->drawPrimitive(QStyle::PE_FrameFocusRect, &option, &painter, this);
    }
}

void HueSaturationField::mousePressEvent(QMouseEvent *event)
{
    chooseAt(event->position().toPoint());
}

void HueSaturationField::mouseMoveEvent(QMouseEvent *event)
{
    if (event->buttons() & Qt::LeftButton)
        chooseAt(event->position().toPoint());
}

void HueSaturationField::keyPressEvent(QKeyEvent *event)
{
    const int step = arrowKeyStep(event->modifiers());
    switch (event->key()) {
    case Qt::Key_Left:
        choose(m_hue - step, m_saturation);
        break;
    case Qt::Key_Right:
        choose(m_hue + step, m_saturation);
        break;
    case Qt::Key_Up:
        choose(m_hue, m_saturation + step);
        break;
    case Qt::Key_Down:
        choose(m_hue, m_saturation - step);
        break;
    default:
        QWidget::keyPressEvent(event);
    }
}

void HueSaturationField::chooseAt(QPoint position)
{
    const int lastX = std::max(1, width() - 1);
    const int lastY = std::max(1, height() - 1);
    const int x = std::clamp(position.x(), 0, lastX);
    const int y = std::clamp(position.y(), 0, lastY);
    choose(x * 359 / lastX, 255 - y * 255 / lastY);
}

void HueSaturationField::choose(int hue, int saturation)
{
    setHueSaturation(std::clamp(hue, 0, 359), std::clamp(saturation, 0, 255));
    Q_EMIT hueSaturationChosen(m_hue, m_saturation);
}

ColorPreview::ColorPreview(QWidget *parent) : QFrame(parent)
{
    // It only shows a color: a picture to assistive tools.
    presentWidgetsAs(staticMetaObject, QAccessible::Graphic);
    setFrameStyle(QFrame::Panel | QFrame::Sunken);
    setMinimumSize(60, 60);
    setAutoFillBackground(true);
    //: The preview of the color being defined
    setAccessibleName(tr("New color"));
}

void ColorPreview::setColor(const QColor &color)
{
    QPalette colored = palette();
    colored.setColor(QPalette::Window, color);
    setPalette(colored);
    setAccessibleDescription(colorName(color));
}

ColorNameLine::ColorNameLine(QWidget *parent) : QLabel(parent)
{
    presentWidgetsAs(staticMetaObject, QAccessible::Notification);
    // Two lines tall whatever the name, and as wide as the layout gives: no name, in any
    // language, resizes the dialog, and announcing it moves nothing.
    setWordWrap(true);
    QSizePolicy policy(QSizePolicy::Ignored, QSizePolicy::Fixed);
    policy.setRetainSizeWhenHidden(true);
    setSizePolicy(policy);
    setFixedHeight(2 * fontMetrics().lineSpacing());
    setAlignment(Qt::AlignLeft | Qt::AlignTop);
}

void ColorNameLine::setName(const QString &name)
{
    // Most steps of a hue or a value keep the name: they tell assistive tools nothing.
    const QString line = color_naming::capitalized(name);
    if (line == text())
        return;
    setText(line);
    setAccessibleName(line);
}

void ColorNameLine::announce()
{
    // Qt 6.4 has no announcement event, and its name and description changes reach Orca 43
    // without the new text; a notification that becomes visible Orca reads out.
    if (isHidden())
        return;
    hide();
    show();
}
