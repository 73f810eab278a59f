// SPDX-FileCopyrightText: 2026 The Tovrin team
//
// SPDX-License-Identifier: MIT

#pragma once

#include <QtGlobal>

// What a pick needs of the swatch: a background that is written and read back as a packed
// 0x00BBGGRR color. Either operation may throw PickError.
class SwatchSurface
{
public:
    virtual void setBackColor(qint32 packedColor) = 0;
    virtual qint32 BackColor() const = 0;

protected:
    ~SwatchSurface() = default;
};
