// SPDX-FileCopyrightText: 2026 The Tovrin team
//
// SPDX-License-Identifier: MIT

#include "color_transfer/color_drop_target.h"

#include "color_transfer/color_mime.h"
#include "color_transfer/x11_clipboard_reader.h"

#include <QDropEvent>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMimeData>
#include <QPointer>
#include <QWidget>

using namespace Qt::StringLiterals;

ColorDropTarget::ColorDropTarget(QWidget *target) : QObject(target), m_target(target)
{
    target->setAcceptDrops(true);
    target->installEventFilter(this);
    if (QGuiApplication::platformName() == "xcb"_L1)
        watchX11Drops();
}

bool ColorDropTarget::eventFilter(QObject *watched, QEvent *event)
{
    if (watched != m_target)
        return false;
    switch (event->type()) {
    case QEvent::DragEnter:
    case QEvent::DragMove: {
        auto *move = static_cast<QDragMoveEvent *>(event);
        if (color_mime::offersColor(move->mimeData())) {
            move->setDropAction(Qt::CopyAction);
            move->accept();
        } else {
            move->ignore();
        }
        return true;
    }
    case QEvent::DragLeave:
        return true;
    case QEvent::Drop: {
        auto *drop = static_cast<QDropEvent *>(event);
        // Another program's drag on X11 is read over a connection of the program's own, with a
        // deadline; a drag of this process or on another platform through Qt.
        const bool external = !drop->source() && QGuiApplication::platformName() == "xcb"_L1;
        const QPointer<ColorDropTarget> self(this);
        const color_mime::Content content =
            external ? readX11Drop(qgetenv("DISPLAY")) : color_mime::read(drop->mimeData());
        // The window went on while the source was asked: the target may be gone.
        if (!self)
            return true;
        if (content.kind != color_mime::Content::Kind::Color) {
            drop->ignore();
            Q_EMIT dropRefused(content.kind == color_mime::Content::Kind::TimedOut
                                   ? tr("The program the drag came from did not answer in time.")
                                   : tr("What was dropped is no color."));
            return true;
        }
        drop->setDropAction(Qt::CopyAction);
        drop->accept();
        Q_EMIT colorDropped(content.color);
        return true;
    }
    default:
        return false;
    }
}

ColorPaste::ColorPaste(QWidget *window, QLineEdit *textField, ClipboardReader *reader)
    : QObject(window), m_textField(textField), m_reader(reader)
{
    reader->setParent(this);
    connect(reader, &ClipboardReader::finished, this, &ColorPaste::take);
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
    // Claiming the shortcut brings the key press here, past a field's own paste; the first
    // widget that sees the press takes it, so it is read once, not once per parent.
    key->accept();
    if (!override)
        paste(qobject_cast<QWidget *>(watched));
    return true;
}

void ColorPaste::paste(QWidget *widget)
{
    if (m_reader->isReading())
        return;
    m_into = widget;
    m_reader->read();
}

void ColorPaste::take(const color_mime::Content &content)
{
    using Kind = color_mime::Content::Kind;
    switch (content.kind) {
    case Kind::Color:
        Q_EMIT colorPasted(content.color, m_into);
        return;
    case Kind::Text:
        if (m_into == m_textField && m_textField->hasFocus() &&
            content.text.size() <= m_textField->maxLength() && !content.text.contains(u'\n') &&
            !m_textField->isReadOnly()) {
            m_textField->insert(content.text);
            return;
        }
        Q_EMIT notPasted(tr("The clipboard holds no color."));
        return;
    case Kind::Nothing:
        Q_EMIT notPasted(tr("The clipboard holds no color."));
        return;
    case Kind::TimedOut:
        Q_EMIT notPasted(tr("The program that holds the clipboard did not answer in time."));
        return;
    }
}
