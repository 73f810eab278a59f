// SPDX-FileCopyrightText: 2026 The Tovrin team
//
// SPDX-License-Identifier: MIT

#include "main_window/code_box.h"

#include <QAccessibleWidget>
#include <QEvent>
#include <QFontMetrics>

namespace {

// Read-only text to assistive tools: selectable and readable, but with no editable-text
// interface, so a screen reader does not offer to edit it.
class CodeBoxAccessible : public QAccessibleWidget, public QAccessibleTextInterface
{
public:
    explicit CodeBoxAccessible(CodeBox *box) : QAccessibleWidget(box, QAccessible::EditableText) {}

    void *interface_cast(QAccessible::InterfaceType type) override
    {
        if (type == QAccessible::TextInterface)
            return static_cast<QAccessibleTextInterface *>(this);
        return QAccessibleWidget::interface_cast(type);
    }
    QAccessible::State state() const override
    {
        QAccessible::State state = QAccessibleWidget::state();
        state.readOnly = true;
        state.editable = false;
        state.selectableText = true;
        return state;
    }
    QString text(QAccessible::Text kind) const override
    {
        return kind == QAccessible::Value ? box()->text() : QAccessibleWidget::text(kind);
    }

    void selection(int index, int *start, int *end) const override
    {
        *start = *end = 0;
        if (index == 0 && box()->hasSelectedText()) {
            *start = box()->selectionStart();
            *end = box()->selectionEnd();
        }
    }
    int selectionCount() const override { return box()->hasSelectedText() ? 1 : 0; }
    void addSelection(int start, int end) override { setSelection(0, start, end); }
    void removeSelection(int) override { box()->deselect(); }
    void setSelection(int, int start, int end) override { box()->setSelection(start, end - start); }
    int cursorPosition() const override { return box()->cursorPosition(); }
    void setCursorPosition(int position) override { box()->setCursorPosition(position); }
    QString text(int start, int end) const override
    {
        return box()->text().mid(start, end - start);
    }
    int characterCount() const override { return int(box()->text().size()); }
    QRect characterRect(int offset) const override
    {
        // The text is centred in the box.
        const QFontMetrics metrics(box()->font());
        const QString text = box()->text();
        const QRect room = box()->contentsRect();
        const int left = room.left() + (room.width() - metrics.horizontalAdvance(text)) / 2 +
                         metrics.horizontalAdvance(text.left(offset));
        const QRect cell(left, room.top() + (room.height() - metrics.height()) / 2,
                         metrics.horizontalAdvance(text.mid(offset, 1)), metrics.height());
        return QRect(box()->mapToGlobal(cell.topLeft()), cell.size());
    }
    int offsetAtPoint(const QPoint &point) const override
    {
        return box()->cursorPositionAt(box()->mapFromGlobal(point));
    }
    void scrollToSubstring(int, int) override {}
    QString attributes(int offset, int *start, int *end) const override
    {
        *start = *end = offset;
        return QString();
    }

private:
    CodeBox *box() const { return static_cast<CodeBox *>(widget()); }
};

QAccessibleInterface *accessibleCodeBox(const QString &, QObject *object)
{
    if (auto *box = qobject_cast<CodeBox *>(object))
        return new CodeBoxAccessible(box);
    return nullptr;
}

} // namespace

CodeBox::CodeBox(QWidget *parent) : QLineEdit(parent)
{
    static const bool factoryInstalled = (QAccessible::installFactory(&accessibleCodeBox), true);
    Q_UNUSED(factoryInstalled);
    setReadOnly(true);
    setAlignment(Qt::AlignCenter);
    followColorScheme();
    connect(this, &QLineEdit::textChanged, this, &CodeBox::keepCode);
}

void CodeBox::showCode(const QString &code)
{
    m_code = code;
    if (text() != code)
        setText(code);
}

void CodeBox::keepCode()
{
    // Only an outside write gets here with another text: put the code back at once.
    if (text() != m_code)
        setText(m_code);
}

void CodeBox::changeEvent(QEvent *event)
{
    QLineEdit::changeEvent(event);
    if (event->type() == QEvent::PaletteChange)
        followColorScheme();
}

void CodeBox::followColorScheme()
{
    // Button is never set here, so it follows the scheme; Base is derived from it.
    const QColor shade = palette().color(QPalette::Button).darker(115);
    if (palette().color(QPalette::Base) == shade)
        return; // also ends the change event that setting it causes
    QPalette scheme = palette();
    scheme.setColor(QPalette::Base, shade);
    setPalette(scheme);
}
