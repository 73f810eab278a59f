// SPDX-FileCopyrightText: 2026 The Tovrin team
//
// SPDX-License-Identifier: MIT

#include "main_window/code_box.h"

#include "accessibility/line_edit_accessible.h"
#include "style/focus_ring.h"

#include <QEvent>

CodeBox::CodeBox(QWidget *parent) : QLineEdit(parent)
{
    // Read-only, it offers assistive tools no editable text.
    useLineEditAccessible(this);
    setReadOnly(true);
    setAlignment(Qt::AlignCenter);
    followColorScheme();
    keepSelectionReadable(this);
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
