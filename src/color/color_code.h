// SPDX-FileCopyrightText: 2026 The Tovrin team
//
// SPDX-License-Identifier: MIT

#pragma once

#include <QColor>
#include <QRgb>
#include <QString>
#include <QStringView>
#include <optional>

// "0x" + red + green + blue + "FF" from the components' hexadecimal texts. Only a one-digit
// text is widened; anything longer is used whole.
QString colorCode(const QString &hexRed, const QString &hexGreen, const QString &hexBlue);

// A color as the dialog and assistive tools name it: #RRGGBB, letters in upper case.
QString colorName(const QColor &color);

// Reads a typed or pasted color: #RRGGBB, #RGB, #RRGGBBAA (alpha ignored), RRGGBB or this
// program's own 0xRRGGBBFF, letters in either case, with whitespace around it (a copied line
// ends in a line break). Anything else is no color; only the first few characters of a long
// text are looked at.
std::optional<QRgb> parseColorCode(QStringView text);
