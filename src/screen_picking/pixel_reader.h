// SPDX-FileCopyrightText: 2026 The Tovrin team
//
// SPDX-License-Identifier: MIT

#pragma once

#include <QColor>
#include <QString>

// Reads the device pixel under the pointer straight off the screen.
class PixelReader
{
public:
    virtual ~PixelReader() = default;
    // An invalid color when the screen cannot be read; *failure then says why, for the user.
    virtual QColor colorUnderPointer(QString *failure) const = 0;
};
