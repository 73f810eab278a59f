// SPDX-FileCopyrightText: 2026 The Tovrin team
//
// SPDX-License-Identifier: MIT

#include "accessibility/line_edit_accessible.h"

#include "accessibility/bridge_guard.h"
#include "accessibility/text_boundaries.h"
#include "accessibility/updates.h"

#include <QFontMetrics>
#include <QLineEdit>
#include <QStyle>
#include <QStyleOptionFrame>
#include <QTextLayout>
#include <QValidator>

#include <algorithm>
#include <cmath>

namespace {

// QLineEdit keeps this much room between its frame and its text (QLineEditPrivate).
constexpr int HorizontalMargin = 2;
constexpr int VerticalMargin = 1;
constexpr char Marker[] = "tovrinLineEditAccessible";

// Both ends clamped to the text, in order: no arithmetic on the caller's values overflows.
std::pair<int, int> rangeIn(int start, int end, qsizetype length)
{
    const int last = int(length);
    return std::minmax(std::clamp(start, 0, last), std::clamp(end, 0, last));
}

QAccessibleInterface *accessibleLineEdit(const QString &, QObject *object)
{
    auto *edit = qobject_cast<QLineEdit *>(object);
    if (edit && edit->property(Marker).toBool())
        return new LineEditAccessible(edit);
    return nullptr;
}

} // namespace

LineEditAccessible::LineEditAccessible(QLineEdit *edit)
    : ControlAccessible(edit, QAccessible::EditableText)
{
}

QLineEdit *LineEditAccessible::edit() const
{
    return static_cast<QLineEdit *>(widget());
}

QString LineEditAccessible::readableText() const
{
    return edit()->echoMode() == QLineEdit::Normal ? edit()->text() : edit()->displayText();
}

void *LineEditAccessible::interface_cast(QAccessible::InterfaceType type)
{
    if (type == QAccessible::TextInterface)
        return static_cast<QAccessibleTextInterface *>(this);
    if (type == QAccessible::EditableTextInterface)
        return edit()->isReadOnly() ? nullptr
                                    : static_cast<QAccessibleEditableTextInterface *>(this);
    return QAccessibleWidget::interface_cast(type);
}

QAccessible::State LineEditAccessible::state() const
{
    QAccessible::State state = ControlAccessible::state();
    state.readOnly = edit()->isReadOnly();
    state.editable = !edit()->isReadOnly();
    state.passwordEdit = edit()->echoMode() != QLineEdit::Normal;
    state.selectableText = true;
    return state;
}

QString LineEditAccessible::text(QAccessible::Text kind) const
{
    return kind == QAccessible::Value ? readableText() : QAccessibleWidget::text(kind);
}

void LineEditAccessible::setText(QAccessible::Text kind, const QString &text)
{
    if (kind == QAccessible::Value)
        write(text);
    else
        QAccessibleWidget::setText(kind, text);
}

void LineEditAccessible::selection(int index, int *start, int *end) const
{
    *start = *end = -1;
    if (index == 0 && edit()->hasSelectedText()) {
        *start = edit()->selectionStart();
        *end = edit()->selectionEnd();
    }
}

int LineEditAccessible::selectionCount() const
{
    return edit()->hasSelectedText() ? 1 : 0;
}

void LineEditAccessible::addSelection(int start, int end)
{
    setSelection(0, start, end);
}

void LineEditAccessible::removeSelection(int index)
{
    if (index == 0)
        edit()->deselect();
}

void LineEditAccessible::setSelection(int index, int start, int end)
{
    if (index != 0)
        return;
    // The cursor goes to the end given last, as when selecting with the keyboard.
    const int length = int(edit()->text().size());
    const int anchor = std::clamp(start, 0, length);
    edit()->setSelection(anchor, std::clamp(end, 0, length) - anchor);
}

int LineEditAccessible::cursorPosition() const
{
    return edit()->cursorPosition();
}

void LineEditAccessible::setCursorPosition(int position)
{
    edit()->setCursorPosition(std::clamp(position, 0, int(edit()->text().size())));
}

QString LineEditAccessible::text(int start, int end) const
{
    const QString all = readableText();
    const auto [from, to] = rangeIn(start, end, all.size());
    return all.mid(from, to - from);
}

int LineEditAccessible::offsetIn(int offset, int length) const
{
    return offset == -2 ? cursorPosition() : offset == -1 ? length : offset;
}

QString LineEditAccessible::piece(TextPiece piece, int offset,
                                  QAccessible::TextBoundaryType boundary, int *start,
                                  int *end) const
{
    const QString all = readableText();
    const TextSegment segment =
        textSegment(all, boundary, piece, offsetIn(offset, int(all.size())));
    *start = segment.start;
    *end = segment.end;
    return all.mid(segment.start, segment.end - segment.start);
}

QString LineEditAccessible::textBeforeOffset(int offset, QAccessible::TextBoundaryType boundary,
                                             int *start, int *end) const
{
    return piece(TextPiece::Before, offset, boundary, start, end);
}

QString LineEditAccessible::textAfterOffset(int offset, QAccessible::TextBoundaryType boundary,
                                            int *start, int *end) const
{
    return piece(TextPiece::After, offset, boundary, start, end);
}

QString LineEditAccessible::textAtOffset(int offset, QAccessible::TextBoundaryType boundary,
                                         int *start, int *end) const
{
    return piece(TextPiece::At, offset, boundary, start, end);
}

int LineEditAccessible::characterCount() const
{
    return int(readableText().size());
}

QRect LineEditAccessible::characterRect(int offset) const
{
    // Qt 6.4's bridge asks for every offset of a range, however far outside the text it is.
    const QString text = readableText();
    if (offset < 0 || offset >= text.size())
        return QRect();

    QLineEdit *box = edit();
    const QFont font = box->font();
    if (text != m_laidText || font != m_laidFont || m_edges.size() != text.size() + 1) {
        QTextLayout layout(text, font);
        QTextOption option;
        option.setTextDirection(box->layoutDirection());
        layout.setTextOption(option);
        layout.beginLayout();
        const QTextLine line = layout.createLine();
        layout.endLayout();
        m_edges.resize(text.size() + 1);
        for (int i = 0; i <= text.size(); ++i)
            m_edges[i] = line.cursorToX(i);
        m_laidText = text;
        m_laidFont = font;
        ++m_layoutsMade;
    }

    // Where QLineEdit paints its line, as long as the text fits in it.
    QStyleOptionFrame frame;
    frame.initFrom(box);
    frame.rect = box->contentsRect();
    frame.lineWidth =
        box->hasFrame() ? box->style()->pixelMetric(QStyle::PM_DefaultFrameWidth, &frame, box) : 0;
    frame.state |= QStyle::State_Sunken;
    const QRect room = box->style()
                           ->subElementRect(QStyle::SE_LineEditContents, &frame, box)
                           .marginsRemoved(box->textMargins());
    const QRect line = room.adjusted(HorizontalMargin, 0, -HorizontalMargin, 0);
    const QFontMetrics metrics(font);
    const auto [leftmost, rightmost] = std::minmax_element(m_edges.cbegin(), m_edges.cend());
    const int used = int(std::ceil(*rightmost - *leftmost)) + 1; // and the cursor
    const Qt::Alignment alignment =
        QStyle::visualAlignment(box->layoutDirection(), box->alignment());
    int left = line.left();
    if (used <= line.width()) {
        if (alignment & Qt::AlignRight)
            left = line.right() + 1 - used;
        else if (alignment & Qt::AlignHCenter)
            left = line.left() + (line.width() - used) / 2;
    }
    int top = room.top() + (room.height() - metrics.height() + 1) / 2;
    if (alignment & Qt::AlignTop)
        top = room.top() + VerticalMargin;
    else if (alignment & Qt::AlignBottom)
        top = room.bottom() + 1 - metrics.height() - VerticalMargin;

    const auto [lower, upper] = std::minmax(m_edges[offset], m_edges[offset + 1]);
    const int x = left + int(std::floor(lower - *leftmost));
    const QRect cell(x, top, std::max(1, int(std::ceil(upper - *leftmost)) + left - x),
                     metrics.height());
    return QRect(box->mapToGlobal(cell.topLeft()), cell.size());
}

int LineEditAccessible::offsetAtPoint(const QPoint &point) const
{
    const int length = characterCount();
    for (int offset = 0; offset < length; ++offset) {
        if (characterRect(offset).contains(point))
            return offset;
    }
    return -1;
}

void LineEditAccessible::scrollToSubstring(int, int)
{
    // Scrolling means moving the cursor, which would drop the user's selection; the text of
    // the boxes this serves fits them.
}

QString LineEditAccessible::attributes(int offset, int *start, int *end) const
{
    // One run over the whole text: Orca 43 turns runs of length zero, as Qt's own line edit
    // reports them, into a range one character short and leaves the last one unspoken.
    const int length = characterCount();
    offset = offsetIn(offset, length);
    if (offset < 0 || offset > length) {
        *start = *end = -1;
        return QString();
    }
    *start = 0;
    *end = length;
    return QString();
}

void LineEditAccessible::write(const QString &text)
{
    if (edit()->isReadOnly())
        return;
    if (const QValidator *validator = edit()->validator()) {
        QString checked = text;
        int position = 0;
        if (validator->validate(checked, position) != QValidator::Acceptable)
            return;
    }
    edit()->setText(text);
}

void LineEditAccessible::deleteText(int start, int end)
{
    QString text = edit()->text();
    const auto [from, to] = rangeIn(start, end, text.size());
    write(text.remove(from, to - from));
}

void LineEditAccessible::insertText(int offset, const QString &text)
{
    QString all = edit()->text();
    write(all.insert(std::clamp(offset, 0, int(all.size())), text));
}

void LineEditAccessible::replaceText(int start, int end, const QString &text)
{
    QString all = edit()->text();
    const auto [from, to] = rangeIn(start, end, all.size());
    write(all.replace(from, to - from, text));
}

void useLineEditAccessible(QLineEdit *edit)
{
    static const bool factoryInstalled = (QAccessible::installFactory(&accessibleLineEdit), true);
    Q_UNUSED(factoryInstalled);
    installAccessibilityUpdates();
    guardAccessibilityBridge();
    edit->setProperty(Marker, true);
    // An interface Qt made before this call would stand in for ours. It cannot have reached
    // any tool yet.
    QAccessibleInterface *made = QAccessible::queryAccessibleInterface(edit);
    if (made && !dynamic_cast<LineEditAccessible *>(made))
        QAccessible::deleteAccessibleInterface(QAccessible::uniqueId(made));
}
