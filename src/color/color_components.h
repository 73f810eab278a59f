// SPDX-FileCopyrightText: 2026 The Tovrin team
//
// SPDX-License-Identifier: MIT

#pragma once

#include <QString>
#include <QtGlobal>

// The three stored components of one picker owner and the texts a host reads from them.
// Owners inherit it, so each owner has its own record and the same seven members.
class ColorComponents
{
public:
    // Red, green and blue of a packed 0x00BBGGRR color as "R|G|B". Defined for every
    // signed 32-bit value: red and green take the sign of lColor, blue never does.
    QString LongToRGBString(const qint32 &lColor) const;
    QString Dec_Red_Color() const;
    QString Dec_Green_Color() const;
    QString Dec_Blue_Color() const;
    QString Hex_Red_Color() const;
    QString Hex_Green_Color() const;
    QString Hex_Blue_Color() const;

protected:
    ColorComponents() = default;
    ~ColorComponents() = default;
    ColorComponents(const ColorComponents &) = delete;
    ColorComponents &operator=(const ColorComponents &) = delete;

    // Whole numbers from -255 to 255; written only by a pick.
    float Red_Color = 0.0f;
    float Green_Color = 0.0f;
    float Blue_Color = 0.0f;
};

namespace color_text {
QString rgbString(qint32 packed);
QString decimal(float component);
QString hexadecimal(float component);
} // namespace color_text
