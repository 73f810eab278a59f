// SPDX-FileCopyrightText: 2026 The Tovrin team
//
// SPDX-License-Identifier: MIT

#pragma once

#include "accessibility/roles.h"
#include "accessibility/text_boundaries.h"

#include <QFont>
#include <QList>

class QLineEdit;

// The accessible text of a one-line text box, made for screen readers that read it whole:
// one attribute run over the whole text, offsets of any value (clamped to the text, a pair in
// either order naming the characters between them), characters outside the text answered at
// once and the text laid out only when it changes. A read-only box offers no editable text.
class LineEditAccessible : public ControlAccessible,
                           public QAccessibleTextInterface,
                           public QAccessibleEditableTextInterface
{
public:
    explicit LineEditAccessible(QLineEdit *edit);

    void *interface_cast(QAccessible::InterfaceType type) override;
    QAccessible::State state() const override;
    QString text(QAccessible::Text kind) const override;
    void setText(QAccessible::Text kind, const QString &text) override;

    // QAccessibleTextInterface
    void selection(int index, int *start, int *end) const override;
    int selectionCount() const override;
    void addSelection(int start, int end) override;
    void removeSelection(int index) override;
    void setSelection(int index, int start, int end) override;
    int cursorPosition() const override;
    void setCursorPosition(int position) override;
    QString text(int start, int end) const override;
    QString textBeforeOffset(int offset, QAccessible::TextBoundaryType boundary, int *start,
                             int *end) const override;
    QString textAfterOffset(int offset, QAccessible::TextBoundaryType boundary, int *start,
                            int *end) const override;
    QString textAtOffset(int offset, QAccessible::TextBoundaryType boundary, int *start,
                         int *end) const override;
    int characterCount() const override;
    QRect characterRect(int offset) const override;
    int offsetAtPoint(const QPoint &point) const override;
    void scrollToSubstring(int start, int end) override;
    QString attributes(int offset, int *start, int *end) const override;

    // QAccessibleEditableTextInterface
    void deleteText(int start, int end) override;
    void insertText(int offset, const QString &text) override;
    void replaceText(int start, int end, const QString &text) override;

    // How often the text has been laid out for its character rectangles: what they cost.
    int layoutsMade() const { return m_layoutsMade; }

private:
    QLineEdit *edit() const;
    // The text as assistive tools may read it: none of a password's.
    QString readableText() const;
    // Writes a whole new text as an outside edit, unless the box is read-only or its validator
    // refuses the text.
    void write(const QString &text);
    QString piece(TextPiece piece, int offset, QAccessible::TextBoundaryType boundary, int *start,
                  int *end) const;
    // Every offset moved to the nearest character boundary of the text, -2 being the cursor.
    int offsetIn(int offset, int length) const;

    // The x of every character boundary, laid out for the text and font they were made for.
    mutable QString m_laidText;
    mutable QFont m_laidFont;
    mutable QList<qreal> m_edges;
    mutable int m_layoutsMade = 0;
};

// Gives the line edit a LineEditAccessible in place of Qt's own interface, makes every widget
// report its focus before the text selection that focusing it made (see
// installAccessibilityUpdates) and checks every message assistive tools send to Qt's bridge (see
// guardAccessibilityBridge). Call it right after creating the line edit.
void useLineEditAccessible(QLineEdit *edit);
