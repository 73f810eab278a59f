// SPDX-FileCopyrightText: 2026 The Tovrin team
//
// SPDX-License-Identifier: MIT

#include "screen_picking/live_screen_color_picker.h"

#include <QKeyEvent>
#include <QWidget>

LiveScreenColorPicker::LiveScreenColorPicker(std::unique_ptr<PixelReader> reader, QObject *parent)
    : ScreenColorPicker(parent), m_reader(std::move(reader))
{
}

LiveScreenColorPicker::~LiveScreenColorPicker()
{
    release();
}

void LiveScreenColorPicker::start(QWidget *host)
{
    if (isPicking() || !host)
        return;
    if (!m_reader->canGrab(host->windowHandle())) {
        // Picking without the pointer would preview nothing and take a stale color.
        Q_EMIT failed(tr("Another program holds the pointer; try again once it lets go."));
        return;
    }
    m_host = host;
    host->installEventFilter(this);
    host->setMouseTracking(true);
    host->grabMouse(Qt::CrossCursor);
    host->grabKeyboard();
    // The pointer may already be where the user wants it.
    const QColor color = read(Moment::Now);
    if (color.isValid())
        Q_EMIT previewed(color);
}

void LiveScreenColorPicker::abort()
{
    release();
}

void LiveScreenColorPicker::release()
{
    if (!m_host)
        return;
    QWidget *host = m_host;
    m_host.clear();
    host->removeEventFilter(this);
    host->releaseKeyboard();
    host->releaseMouse();
    host->setMouseTracking(false);
}

QColor LiveScreenColorPicker::read(Moment moment)
{
    QString failure;
    const QColor color = moment == Moment::LastPress ? m_reader->colorAtLastPress(&failure)
                                                     : m_reader->colorUnderPointer(&failure);
    if (!color.isValid()) {
        release();
        Q_EMIT failed(failure);
    }
    return color;
}

void LiveScreenColorPicker::take(Moment moment)
{
    const QColor color = read(moment);
    if (!color.isValid())
        return;
    release();
    Q_EMIT picked(color);
}

bool LiveScreenColorPicker::eventFilter(QObject *watched, QEvent *event)
{
    if (watched != m_host)
        return false;
    switch (event->type()) {
    case QEvent::MouseMove:
        if (const QColor color = read(Moment::Now); color.isValid())
            Q_EMIT previewed(color);
        return true;
    case QEvent::MouseButtonPress:
        take(Moment::LastPress);
        return true;
    case QEvent::ShortcutOverride:
        event->accept(); // no mnemonic or shortcut fires while the keyboard picks
        return true;
    case QEvent::MouseButtonRelease:
    case QEvent::MouseButtonDblClick:
    case QEvent::KeyRelease:
        return true;
    case QEvent::KeyPress:
        switch (static_cast<QKeyEvent *>(event)->key()) {
        case Qt::Key_Escape:
            release();
            Q_EMIT cancelled();
            break;
        case Qt::Key_Return:
        case Qt::Key_Enter:
            take(Moment::Now);
            break;
        default:
            break;
        }
        return true;
    default:
        return false;
    }
}
