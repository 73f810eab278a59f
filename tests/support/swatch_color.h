// SPDX-FileCopyrightText: 2026 The Tovrin team
//
// SPDX-License-Identifier: MIT

#pragma once

#include "color/packed_color.h"
#include "swatch/swatch.h"

// The color the swatch shows, as the pick left it.
inline QColor swatchColor(const QWidget *swatch)
{
    return fromPacked(qobject_cast<const Swatch *>(swatch)->BackColor());
}
