// SPDX-FileCopyrightText: 2026 The Tovrin team
//
// SPDX-License-Identifier: MIT

#include "color_dialog/color_widgets.h"

#include "accessibility/roles.h"
#include "color/color_code.h"
#include "color/color_naming.h"
#include "color/contrast.h"
#include "style/focus_ring.h"
#include "support/keyboard.h"

#include <QGridLayout>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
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
    describe();
    update();
}

void ColorWell::setPlace(int row, int column)
{
    m_row = row;
    m_column = column;
    describe();
}

void ColorWell::describe()
{
    // Said as the arrow keys reach the well.
    const QString name = color_naming::nameOf(m_color.rgb());
    setAccessibleDescription(
        m_row < 0 ? name
                  //: A well's color name, then its row and column in its grid, from 1
                  : tr("%1, row %2, column %3").arg(name).arg(m_row + 1).arg(m_column + 1));
}

void ColorWell::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    const QRect cell = rect().adjusted(2, 2, -2, -2);
    // Focus and the chosen mark lie around the cell, never on its color.
    if (hasFocus()) {
        drawFocusRing(&painter, rect(), palette(), palette().color(QPalette::Window),
                      palette().color(QPalette::Dark));
    } else if (isChecked()) {
        painter.setPen(palette().color(QPalette::WindowText));
        painter.drawRect(rect().adjusted(0, 0, -1, -1));
    }
    painter.fillRect(cell, m_color);
    painter.setPen(palette().color(QPalette::Dark));
    painter.drawRect(cell.adjusted(0, 0, -1, -1));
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

QRect HueSaturationField::colorArea() const
{
    return rect().adjusted(FieldMargin, FieldMargin, -FieldMargin, -FieldMargin);
}

QPoint HueSaturationField::markerPosition() const
{
    const QRect area = colorArea();
    const int lastX = std::max(1, area.width() - 1);
    const int lastY = std::max(1, area.height() - 1);
    return area.topLeft() + QPoint(m_hue * lastX / 359, (255 - m_saturation) * lastY / 255);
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
    const QSize pixels = (QSizeF(colorArea().size()) * ratio).toSize();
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

QColor HueSaturationField::markerTone() const
{
    // Black or white, whichever stands out best from every color the crosshair lies on: its
    // middle and the ends of its arms.
    const QRect area = colorArea();
    const int lastX = std::max(1, area.width() - 1);
    const int lastY = std::max(1, area.height() - 1);
    const QPoint middle = markerPosition();
    double black = 21;
    double white = 21;
    for (const QPoint offset : {QPoint(0, 0), QPoint(-MarkerArm, 0), QPoint(MarkerArm, 0),
                                QPoint(0, -MarkerArm), QPoint(0, MarkerArm)}) {
        const QPoint at = middle + offset - area.topLeft();
        const QColor under = QColor::fromHsv(std::clamp(at.x(), 0, lastX) * 359 / lastX,
                                             255 - std::clamp(at.y(), 0, lastY) * 255 / lastY, 255);
        black = std::min(black, contrastRatio(Qt::black, under));
        white = std::min(white, contrastRatio(Qt::white, under));
    }
    return black >= white ? QColor(Qt::black) : QColor(Qt::white);
}

void HueSaturationField::paintEvent(QPaintEvent *)
{
    updateGradient();
    QPainter painter(this);
    const QRect area = colorArea();
    painter.setPen(palette().color(QPalette::Dark));
    painter.drawRect(area.adjusted(-1, -1, 0, 0));
    painter.drawImage(area.topLeft(), m_gradient);
    painter.setClipRect(area);
    const QPoint marker = markerPosition();
    painter.setPen(QPen(markerTone(), 2));
    painter.drawLine(marker - QPoint(MarkerArm, 0), marker - QPoint(3, 0));
    painter.drawLine(marker + QPoint(3, 0), marker + QPoint(MarkerArm, 0));
    painter.drawLine(marker - QPoint(0, MarkerArm), marker - QPoint(0, 3));
    painter.drawLine(marker + QPoint(0, 3), marker + QPoint(0, MarkerArm));
    painter.setClipping(false);
    // Around the frame, clear of the colors.
    if (hasFocus()) {
        drawFocusRing(&painter, rect(), palette(), palette().color(QPalette::Window),
                      palette().color(QPalette::Dark));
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
    const QRect area = colorArea();
    const int lastX = std::max(1, area.width() - 1);
    const int lastY = std::max(1, area.height() - 1);
    const int x = std::clamp(position.x() - area.left(), 0, lastX);
    const int y = std::clamp(position.y() - area.top(), 0, lastY);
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
    // Qt 6.4 tells assistive tools of every description set, the same one as well.
    if (const QString name = colorName(color); name != accessibleDescription())
        setAccessibleDescription(name);
}

ColorNameAnnouncement::ColorNameAnnouncement(QWidget *parent) : QWidget(parent)
{
    presentWidgetsAs(staticMetaObject, QAccessible::Notification);
    setObjectName(u"colorNameAnnouncement"_s);
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setGeometry(0, 0, 1, 1);
    hide();
}

ColorNameLine::ColorNameLine(QWidget *parent)
    : QLabel(parent), m_announcement(new ColorNameAnnouncement(this))
{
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
    // without the new text; a notification that becomes visible Orca reads out. The line
    // itself is no notification: shown with the dialog, it would be read out at every open.
    if (!isVisible())
        return;
    m_announcement->setAccessibleName(text());
    m_announcement->hide();
    m_announcement->show();
}

void ColorNameLine::hideEvent(QHideEvent *event)
{
    // Closed with the dialog, the notification must not come back with it.
    m_announcement->hide();
    QLabel::hideEvent(event);
}

WellGrid::WellGrid(int columns, QWidget *parent)
    : QWidget(parent), m_columns(columns), m_layout(new QGridLayout(this))
{
    presentWidgetsAs(staticMetaObject, QAccessible::Table);
    m_layout->setContentsMargins(0, 0, 0, 0);
    m_layout->setSpacing(2);
}

void WellGrid::addWell(ColorWell *well)
{
    const int row = m_layout->count() / m_columns;
    const int column = m_layout->count() % m_columns;
    m_layout->addWidget(well, row, column);
    well->setPlace(row, column);
}
