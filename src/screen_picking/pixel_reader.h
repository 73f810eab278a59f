// SPDX-FileCopyrightText: 2026 The Tovrin team
//
// SPDX-License-Identifier: MIT

#pragma once

#include <QColor>
#include <QString>

class QWindow;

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
    // Whether window can take pointer and keyboard now: another program may hold them.
    virtual bool canGrab(QWindow *) const { return true; }
};
