// SPDX-FileCopyrightText: 2026 The Tovrin team
//
// SPDX-License-Identifier: MIT

#pragma once

#include <QColor>
#include <QObject>

class QWidget;

// Makes a widget take a dropped color (application/x-color or a color code as text) and
// refuse everything else, also what the widget would take by itself, such as a line edit's
// text.
class ColorDropTarget : public QObject
{
    Q_OBJECT
public:
    explicit ColorDropTarget(QWidget *target);

Q_SIGNALS:
    void colorDropped(const QColor &color);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    QWidget *m_target;
    // Decided once per drag: asking another program for its data on every motion is slow.
    bool m_offersColor = false;
};

// Ctrl+V on a window and its widgets takes a color from the clipboard when it holds one;
// without one, each widget pastes as it would. One text field pastes text its own way, and
// takes the color only when the clipboard holds no text, which would otherwise wipe it.
class ColorPaste : public QObject
{
    Q_OBJECT
public:
    // Watches window and the widgets it holds now; textField is one of them.
    ColorPaste(QWidget *window, QWidget *textField);

Q_SIGNALS:
    void colorPasted(const QColor &color);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    QWidget *m_textField;
};
