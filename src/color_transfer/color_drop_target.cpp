// SPDX-FileCopyrightText: 2026 The Tovrin team
//
// SPDX-License-Identifier: MIT

#include "color_transfer/color_drop_target.h"

#include "color_transfer/color_mime.h"

#include <QClipboard>
#include <QDropEvent>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QMimeData>
#include <QWidget>

ColorDropTarget::ColorDropTarget(QWidget *target) : QObject(target), m_target(target)
{
    target->setAcceptDrops(true);
    target->installEventFilter(this);
}

bool ColorDropTarget::eventFilter(QObject *watched, QEvent *event)
{
    if (watched != m_target)
        return false;
    switch (event->type()) {
    case QEvent::DragEnter: {
        auto *enter = static_cast<QDragEnterEvent *>(event);
        m_offersColor = color_mime::decode(enter->mimeData()).has_value();
        if (m_offersColor) {
            enter->setDropAction(Qt::CopyAction);
            enter->accept();
        } else {
            enter->ignore();
        }
        return true;
    }
    case QEvent::DragMove: {
        auto *move = static_cast<QDragMoveEvent *>(event);
        if (m_offersColor) {
            move->setDropAction(Qt::CopyAction);
            move->accept();
        } else {
            move->ignore();
        }
        return true;
    }
    case QEvent::DragLeave:
        m_offersColor = false;
        return true;
    case QEvent::Drop: {
        auto *drop = static_cast<QDropEvent *>(event);
        m_offersColor = false;
        const auto color = color_mime::decode(drop->mimeData());
        if (!color) {
            drop->ignore();
            return true;
        }
        drop->setDropAction(Qt::CopyAction);
        drop->accept();
        Q_EMIT colorDropped(*color);
        return true;
    }
    default:
        return false;
    }
}

ColorPaste::ColorPaste(QWidget *window, QWidget *textField)
    : QObject(window), m_textField(textField)
{
    window->installEventFilter(this);
    for (QWidget *widget : window->findChildren<QWidget *>())
        widget->installEventFilter(this);
}

bool ColorPaste::eventFilter(QObject *watched, QEvent *event)
{
    const bool override = event->type() == QEvent::ShortcutOverride;
    if (!override && event->type() != QEvent::KeyPress)
        return false;
    auto *key = static_cast<QKeyEvent *>(event);
    if (!key->matches(QKeySequence::Paste))
        return false;
    const QMimeData *clipboard = QGuiApplication::clipboard()->mimeData();
    if (watched == m_textField && clipboard && clipboard->hasText())
        return false;
    const auto color = color_mime::decode(clipboard);
    if (!color)
        return false;
    key->accept();
    // Claiming the shortcut brings the key press here, past a number box's own paste.
    if (!override)
        Q_EMIT colorPasted(*color);
    return true;
}
