// SPDX-FileCopyrightText: 2026 The Tovrin team
//
// SPDX-License-Identifier: MIT

#pragma once

#include <QColor>
#include <QObject>

class QWidget;

// One way of taking a color from anywhere on the screen. A pick that was started ends with
// exactly one of picked, cancelled or failed; a live pick reports previewed colors before.
class ScreenColorPicker : public QObject
{
    Q_OBJECT
public:
    using QObject::QObject;

    // host is the window the pick belongs to; a live pick takes its pointer and keyboard.
    // Starting while a pick runs does nothing.
    virtual void start(QWidget *host) = 0;
    // Ends a running pick at once, with no signal; for a host that closes.
    virtual void abort() = 0;
    virtual bool isPicking() const = 0;
    // One line for the user while a pick runs in this program's own window; empty for none.
    virtual QString hint() const { return {}; }

Q_SIGNALS:
    void previewed(const QColor &color);
    void picked(const QColor &color);
    void cancelled();
    // reason is one short sentence for the user.
    void failed(const QString &reason);
};
