// SPDX-FileCopyrightText: 2026 The Tovrin team
//
// SPDX-License-Identifier: MIT

#pragma once

#include "screen_picking/pixel_reader.h"
#include "x11/x11_events.h"

#include <QCoreApplication>
#include <QRect>

#include <optional>

// How the root window stores a pixel: its visual and the pixel's size and byte order.
struct X11PixelFormat
{
    bool trueColor = false;
    quint32 redMask = 0;
    quint32 greenMask = 0;
    quint32 blueMask = 0;
    int bitsPerPixel = 0;
    bool mostSignificantByteFirst = false;
    int scanlinePad = 32; // bits each row of an image is padded to
};

// The color of one pixel as X11 returns it in a Z-format image; nothing where the format
// holds no colors of its own (a palette-based visual) or is malformed.
std::optional<QColor> decodeX11Pixel(const unsigned char *data, int length,
                                     const X11PixelFormat &format);

// A Z-format image of size as X11 returns it, as opaque colors; a null image where the
// format holds no colors of its own or the data is short.
QImage decodeX11Image(const unsigned char *data, int length, QSize size,
                      const X11PixelFormat &format);

// Reads pixels from the X server at device resolution, on whichever screen the pointer is.
// It watches the X events for button presses, whose position Qt rounds to logical pixels,
// and for the end of the host's window while picking.
class X11PixelReader : public PixelReader
{
    Q_DECLARE_TR_FUNCTIONS(X11PixelReader)

public:
    X11PixelReader();
    ~X11PixelReader() override;

    QColor colorUnderPointer(QString *failure) const override;
    QColor colorAtLastPress(QString *failure) const override;
    HeldInput heldElsewhere(QWindow *window) const override;
    QImage pixelsAroundPointer(int radius, PointerPlace *place, QString *failure) const override;
    bool movePointer(int dx, int dy) override;
    bool setPointerImage(QWindow *window, const QImage &image, QPoint hotSpot) override;
    void watchGrab(QWindow *window, std::function<void()> lost) override;

private:
    // A device pixel of one X screen, named by its root window.
    struct RootPoint
    {
        quint32 root = 0;
        int x = 0;
        int y = 0;
    };
    struct Pointer
    {
        RootPoint point;
        QSize rootSize; // as the screen is now, which RandR may have changed
    };
    QImage readArea(quint32 root, const QRect &area, QString *failure) const;
    std::optional<Pointer> pointer(QString *failure) const;
    bool handle(const xcb_generic_event_t *event);
    void grabLost(const char *why);

    std::optional<quint8> m_inputExtension;
    std::optional<RootPoint> m_lastPress;
    std::optional<quint32> m_cursorFormat; // of cursors in color; 0 where the server has none
    quint32 m_cursor = 0;
    quint32 m_watched = 0;
    std::function<void()> m_lost;
    X11EventWatch m_events{[this](const xcb_generic_event_t *event) { return handle(event); }};
};
