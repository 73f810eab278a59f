// SPDX-FileCopyrightText: 2026 The Tovrin team
//
// SPDX-License-Identifier: MIT

#pragma once

#include "color_transfer/clipboard_reader.h"

#include <QByteArray>
#include <atomic>
#include <chrono>
#include <thread>

// What another program's clipboard held, read over a connection of its own.
struct X11ClipboardBytes
{
    bool answered = true; // false: the owner did not answer before the deadline
    QByteArray xColor;    // application/x-color, where offered
    QByteArray text;      // UTF-8 text, where offered and no color came
};

// Reads the X clipboard over a connection and a thread of its own, so that an owner that
// never answers, or starts an incremental transfer and never sends its parts, holds up no
// window: Qt 6.4's clipboard waits on the main thread, up to 5 s per request. The owner is asked
// for its targets and then for application/x-color, else for text, and everything ends by the
// deadline; text stops at color_mime::MaxText bytes.
class X11ClipboardReader : public ClipboardReader
{
    Q_OBJECT
public:
    // display: as xcb_connect takes it (empty: $DISPLAY).
    explicit X11ClipboardReader(QByteArray display, QObject *parent = nullptr);
    ~X11ClipboardReader() override;

    void read() override;
    bool isReading() const override { return m_reading; }

    // A whole read of a selection (CLIPBOARD, XdndSelection), on the calling thread: for the
    // reader's thread, a drop, and tests. Gives up when stop becomes true.
    // time: the request's (a drag's source answers only at the drop's time).
    static X11ClipboardBytes readSelection(const QByteArray &display, const char *selection,
                                           quint32 time,
                                           std::chrono::steady_clock::time_point deadline,
                                           const std::atomic<bool> &stop);

private:
    void finish(const X11ClipboardBytes &bytes);

    QByteArray m_display;
    bool m_reading = false;
    std::atomic<bool> m_stop = false;
    std::thread m_thread;
};

// Starts noting the time of each drop, which readX11Drop asks with; from before the first drag.
void watchX11Drops();

// What the drag being dropped carries, read from its source over a connection of X's own, as
// the clipboard is: Qt 6.4 would wait for a silent source up to 5 s a format, on the main
// thread. The window meanwhile goes on painting and answering, in an event loop that takes no
// input, for at most ClipboardReader::Deadline; a drop that comes while one is read is refused.
color_mime::Content readX11Drop(const QByteArray &display);
