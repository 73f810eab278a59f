// SPDX-FileCopyrightText: 2026 The Tovrin team
//
// SPDX-License-Identifier: MIT

#pragma once

#include <QtGlobal>

// A channel value of 0 to maximum (a screen's 5, 6, 8 or 10 bits) as the nearest 8-bit value.
// Rounded, not truncated: cut off, a 10-bit 1022 would read 254 where 255 is nearest, and a
// 16-bit screen would read the dialog's own #EFEFEF one step low.
constexpr int channelTo8Bits(quint32 value, quint32 maximum)
{
    if (maximum == 0)
        return 0;
    if (value >= maximum)
        return 255;
    return static_cast<int>((quint64(value) * 255 + maximum / 2) / maximum);
}
