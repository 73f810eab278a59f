// SPDX-FileCopyrightText: 2026 The Tovrin team
//
// SPDX-License-Identifier: MIT

#include "color_transfer/clipboard_readers.h"

#include "color_transfer/x11_clipboard_reader.h"

#include <QClipboard>
#include <QGuiApplication>

namespace {

// Qt's own clipboard, read once from the event loop. On Wayland Qt reads another program's
// offer through a pipe, waiting up to a second for each part (Qt 6.4 to 6.8): an owner that
// sends a part a second keeps the window waiting, which no public interface can cut short.
class QtClipboardReader : public ClipboardReader
{
public:
    using ClipboardReader::ClipboardReader;

    void read() override
    {
        if (m_reading)
            return;
        m_reading = true;
        QMetaObject::invokeMethod(
            this,
            [this] {
                m_reading = false;
                Q_EMIT finished(color_mime::read(QGuiApplication::clipboard()->mimeData()));
            },
            Qt::QueuedConnection);
    }
    bool isReading() const override { return m_reading; }

private:
    bool m_reading = false;
};

} // namespace

ClipboardReader *makeClipboardReader(QObject *parent)
{
    if (QGuiApplication::platformName() == QLatin1StringView("xcb"))
        return new X11ClipboardReader(qgetenv("DISPLAY"), parent);
    return new QtClipboardReader(parent);
}
