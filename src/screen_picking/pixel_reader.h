// SPDX-FileCopyrightText: 2026 The Tovrin team
//
// SPDX-License-Identifier: MIT

#pragma once

#include <QColor>
#include <QImage>
#include <QPoint>
#include <QSize>
#include <QString>

#include <functional>

class QWindow;

// Where the pointer is: device pixels on one of the display's screens (the X screen number on
// X11, where each screen has coordinates of its own).
struct PointerPlace
{
    QPoint device;
    int screen = 0;
    int screenCount = 1;
    QSize screenSize; // of that screen as it is now, in device pixels
};

// What another program holds of what picking needs.
enum class HeldInput { Nothing, Pointer, Keyboard, Both };

// Reads device pixels straight off the screen. Each read gives an invalid color when the
// screen cannot be read; *failure then says why, in one sentence for the user.
class PixelReader
{
public:
    virtual ~PixelReader() = default;
    // The pixel under the pointer now.
    virtual QColor colorUnderPointer(QString *failure) const = 0;
    // The pixel where the latest button press happened, which the pointer may have left
    // by the time the press is handled.
    virtual QColor colorAtLastPress(QString *failure) const { return colorUnderPointer(failure); }
    // Which of pointer and keyboard window cannot take now because another program holds it.
    virtual HeldInput heldElsewhere(QWindow *) const { return HeldInput::Nothing; }
    // The device pixels around the pointer: a square of 2 * radius + 1 with the pointer's in
    // the middle, those beyond the screen's edge transparent. Null where it cannot be read.
    virtual QImage pixelsAroundPointer(int, PointerPlace *, QString *) const { return {}; }
    // Moves the pointer by whole device pixels; false where it cannot.
    virtual bool movePointer(int, int) { return false; }
    // While window holds the pointer, shows image (device pixels) as the pointer itself, with
    // hotSpot on the pointer's pixel; a null image gives window its own pointer back. False
    // where it cannot.
    virtual bool setPointerImage(QWindow *, const QImage &, QPoint) { return false; }
    // Calls lost, once and from the event loop, when window can no longer hold pointer and
    // keyboard: its window unmapped or destroyed, or the grab broken. An empty lost or
    // another window ends the watch.
    virtual void watchGrab(QWindow *, std::function<void()>) {}
};
