// SPDX-FileCopyrightText: 2026 The Tovrin team
//
// SPDX-License-Identifier: MIT

#include "color_transfer/color_drag_source.h"

#include "color_transfer/color_menu.h"
#include "color_transfer/color_mime.h"

#include <QApplication>
#include <QDrag>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QPixmap>
#include <QWidget>

ColorDragSource::ColorDragSource(QWidget *source, std::function<QColor()> colorOf)
    : QObject(source), m_source(source), m_colorOf(std::move(colorOf))
{
    source->installEventFilter(this);
}

bool ColorDragSource::eventFilter(QObject *watched, QEvent *event)
{
    if (watched != m_source)
        return false;
    switch (event->type()) {
    case QEvent::MouseButtonPress: {
        const auto *press = static_cast<QMouseEvent *>(event);
        m_pressed = press->button() == Qt::LeftButton && m_colorOf().isValid();
        m_pressedAt = press->position().toPoint();
        break;
    }
    case QEvent::MouseMove: {
        const auto *move = static_cast<QMouseEvent *>(event);
        if (!m_pressed || !(move->buttons() & Qt::LeftButton))
            break;
        if ((move->position().toPoint() - m_pressedAt).manhattanLength() <
            QApplication::startDragDistance())
            break;
        m_pressed = false;
        if (const QColor color = m_colorOf(); color.isValid())
            startDrag(color);
        return true;
    }
    case QEvent::MouseButtonRelease:
        m_pressed = false;
        break;
    case QEvent::KeyPress:
        if (static_cast<QKeyEvent *>(event)->matches(QKeySequence::Copy)) {
            if (const QColor color = m_colorOf(); color.isValid())
                copyColor(color);
            return true;
        }
        break;
    default:
        break;
    }
    return false;
}

void ColorDragSource::startDrag(const QColor &color)
{
    // The picture under the pointer is the color with a dark edge, as a color button's is.
    QPixmap picture = QPixmap::fromImage(color_mime::swatchImage(color).scaled(24, 16));
    QPainter painter(&picture);
    painter.setPen(Qt::black);
    painter.drawRect(picture.rect().adjusted(0, 0, -1, -1));
    painter.end();

    auto *drag = new QDrag(m_source);
    drag->setMimeData(color_mime::encode(color));
    drag->setPixmap(picture);
    drag->setHotSpot(QPoint(-6, -6));
    drag->exec(Qt::CopyAction);
}
