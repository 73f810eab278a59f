// SPDX-FileCopyrightText: 2026 The Tovrin team
//
// SPDX-License-Identifier: MIT

#include "accessibility/text_boundaries.h"

#include <QTextBoundaryFinder>

#include <algorithm>

namespace {

bool isWholeLine(QAccessible::TextBoundaryType boundary)
{
    return boundary != QAccessible::CharBoundary && boundary != QAccessible::WordBoundary &&
           boundary != QAccessible::SentenceBoundary;
}

TextSegment segmentAt(const QString &text, QAccessible::TextBoundaryType boundary, int offset)
{
    const int length = int(text.size());
    if (offset < 0 || offset > length || length == 0)
        return {};
    if (isWholeLine(boundary))
        return {0, length};
    if (offset == length) {
        if (boundary == QAccessible::CharBoundary)
            return {};
        --offset;
    }
    const QTextBoundaryFinder::BoundaryType type =
        boundary == QAccessible::CharBoundary   ? QTextBoundaryFinder::Grapheme
        : boundary == QAccessible::WordBoundary ? QTextBoundaryFinder::Word
                                                : QTextBoundaryFinder::Sentence;
    QTextBoundaryFinder finder(type, text);
    // Between words, only where a word starts or ends, so that a gap is one piece.
    const auto counts = [&finder, type] {
        return type != QTextBoundaryFinder::Word ||
               finder.boundaryReasons() &
                   (QTextBoundaryFinder::StartOfItem | QTextBoundaryFinder::EndOfItem);
    };
    finder.setPosition(offset);
    int start = offset;
    while (start > 0 && !(finder.isAtBoundary() && counts()))
        start = finder.toPreviousBoundary();
    finder.setPosition(offset);
    int end = finder.toNextBoundary();
    while (end > 0 && end < length && !counts())
        end = finder.toNextBoundary();
    return {std::max(start, 0), end > 0 ? std::min(end, length) : length};
}

} // namespace

TextSegment textSegment(const QString &text, QAccessible::TextBoundaryType boundary,
                        TextPiece piece, int offset)
{
    const int length = int(text.size());
    if (piece == TextPiece::At)
        return segmentAt(text, boundary, offset);
    if (offset < 0 || offset > length || isWholeLine(boundary))
        return {};
    const TextSegment at = segmentAt(text, boundary, offset);
    if (piece == TextPiece::Before) {
        const int before = at.start >= 0 ? at.start : length; // a character at the end
        return before > 0 ? segmentAt(text, boundary, before - 1) : TextSegment{};
    }
    return at.end >= 0 && at.end < length ? segmentAt(text, boundary, at.end) : TextSegment{};
}
