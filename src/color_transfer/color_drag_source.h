// SPDX-FileCopyrightText: 2026 The Tovrin team
//
// SPDX-License-Identifier: MIT

#pragma once

#include <QColor>
#include <QObject>
#include <QPoint>
#include <functional>

class QWidget;

// Lets the user drag the color of a widget out of it, from its own area past the system's
// drag distance, and copy it with Ctrl+C while the widget has the focus. Its children keep
// their presses, so a button inside stays a button. Nothing changes in the program.
class ColorDragSource : public QObject
{
    Q_OBJECT
public:
    // colorOf gives the color to offer, or an invalid color while there is none.
    ColorDragSource(QWidget *source, std::function<QColor()> colorOf);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void startDrag(const QColor &color);

    QWidget *m_source;
    std::function<QColor()> m_colorOf;
    QPoint m_pressedAt;
    bool m_pressed = false;
};
