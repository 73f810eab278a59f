// SPDX-FileCopyrightText: 2026 The Tovrin team
//
// SPDX-License-Identifier: MIT

#pragma once

#include <QFont>

// The classic dialog font size of the main window's controls: the places they have are fixed in
// pixels, so their text keeps this size whatever the application's font. A larger look comes
// from the screen's DPI or QT_SCALE_FACTOR, which scale the whole window.
inline constexpr qreal ClassicPointSize = 8.0;

// font in its own family at pointSize, upright, regular, plain.
inline QFont fixedSizeFont(QFont font, qreal pointSize)
{
    font.setPointSizeF(pointSize);
    font.setWeight(QFont::Normal);
    font.setItalic(false);
    font.setUnderline(false);
    font.setStrikeOut(false);
    return font;
}
