// SPDX-FileCopyrightText: 2026 The Tovrin team
//
// SPDX-License-Identifier: MIT

#pragma once

#include <QRgb>
#include <QString>

// Names of colors from the ISCC-NBS system's 267 level-3 categories ("vivid red", "dark
// grayish blue", "pinkish white", "black"). The categories are numbered as in the system,
// 1 to 267.
namespace color_naming {

constexpr int CategoryCount = 267;

// The category whose centroid is nearest to the color in OKLab. A color without visible
// chroma is only ever white, light gray, medium gray, dark gray or black.
int categoryOf(QRgb rgb);

// The category's name in English, as the system writes it and the catalogs translate it.
const char *sourceName(int category);

// The category's name in the user's language, in lower case as inside a sentence.
QString name(int category);

// A name that starts a line or a sentence: its first letter in upper case.
QString capitalized(const QString &name);

// The name of the color's category in the user's language.
inline QString nameOf(QRgb rgb)
{
    return name(categoryOf(rgb));
}

} // namespace color_naming
