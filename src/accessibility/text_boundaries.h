// SPDX-FileCopyrightText: 2026 The Tovrin team
//
// SPDX-License-Identifier: MIT

#pragma once

#include <QAccessible>
#include <QString>

// A piece of a text, or none (-1, -1).
struct TextSegment
{
    int start = -1;
    int end = -1;
};

enum class TextPiece { Before, At, After };

// The character, word (or the gap between words), sentence or line before, at or after the
// offset, found in as many steps as the text is long, for any offset: none outside the text; at
// its end no character, but the last word or sentence. Qt 6.4's own
// QAccessibleTextInterface::textAtOffset (qtbase src/gui/accessible/qaccessible.cpp) never
// returns for a word or sentence at the end of the text, nor for a word at 0 before a character
// that is not part of a word ("#FF0000"), and the spin boxes' QAccessibleLineEdit uses it.
TextSegment textSegment(const QString &text, QAccessible::TextBoundaryType boundary,
                        TextPiece piece, int offset);
