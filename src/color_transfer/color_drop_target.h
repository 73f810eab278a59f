// SPDX-FileCopyrightText: 2026 The Tovrin team
//
// SPDX-License-Identifier: MIT

#pragma once

#include "color_transfer/clipboard_reader.h"

#include <QColor>
#include <QObject>
#include <QPointer>

class QLineEdit;
class QWidget;

// Makes a widget take a dropped color (application/x-color or a color code as text) and
// refuse everything else, also what the widget would take by itself, such as a line edit's
// text. A drag is judged by the formats it offers, with no fetch; its data is fetched at the
// drop, each format at most once.
class ColorDropTarget : public QObject
{
    Q_OBJECT
public:
    explicit ColorDropTarget(QWidget *target);

Q_SIGNALS:
    void colorDropped(const QColor &color);
    // A drop that brought no color: why, in a line for the user.
    void dropRefused(const QString &why);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    QWidget *m_target;
};

// Ctrl+V anywhere in a window, its text field too, takes a color from the clipboard: the
// clipboard is read once per key press, without holding the window up. Text that is no color
// goes into the text field as a paste would where the field has the focus and the text is one
// line that fits the field's maximum length; anything else changes nothing, and notPasted says
// why.
class ColorPaste : public QObject
{
    Q_OBJECT
public:
    // Watches window and the widgets it holds now; textField is one of them. The paste reads
    // the clipboard through reader, which it takes over.
    ColorPaste(QWidget *window, QLineEdit *textField, ClipboardReader *reader);

    // Pastes as Ctrl+V does, for a paste asked in widget (as from its context menu).
    void paste(QWidget *widget);

Q_SIGNALS:
    // into: the widget the paste was asked in.
    void colorPasted(const QColor &color, QWidget *into);
    void notPasted(const QString &why);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void take(const color_mime::Content &content);

    QLineEdit *m_textField;
    ClipboardReader *m_reader;
    QPointer<QWidget> m_into; // the widget the paste was asked in
};
