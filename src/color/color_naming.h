// SPDX-FileCopyrightText: 2026 The Tovrin team
//
// SPDX-License-Identifier: MIT

#pragma once

#include <QRgb>
#include <QString>

// Names of colors as people say them ("red", "light blue", "navy blue", "bluish black"), from
// the answers of a large survey in which people named colors shown on their own screens
// (data/color-naming/, src/color/color_vocabulary.h). Names are numbered from 0.
namespace color_naming {

int nameCount();

// The number of the color's name.
int nameIndexOf(QRgb rgb);

// The name in English, as the vocabulary writes it and the catalogs translate it.
const char *sourceName(int index);

// The name in the user's language, in lower case as inside a sentence.
QString name(int index);

// A color that gets the name.
QRgb typicalColor(int index);

// A name that starts a line or a sentence: its first letter in upper case.
QString capitalized(const QString &name);

// The color's name in the user's language.
inline QString nameOf(QRgb rgb)
{
    return name(nameIndexOf(rgb));
}

} // namespace color_naming
