// SPDX-FileCopyrightText: 2026 The Tovrin team
//
// SPDX-License-Identifier: MIT

#pragma once

#include <QColor>

// Packed colors hold red in bits 0-7, green in 8-15 and blue in 16-23.
inline QColor fromPacked(qint32 packed)
{
    return QColor(packed & 0xFF, (packed >> 8) & 0xFF, (packed >> 16) & 0xFF);
}

inline qint32 toPacked(const QColor &color)
{
    return color.red() | (color.green() << 8) | (color.blue() << 16);
}
