// SPDX-FileCopyrightText: 2026 The Tovrin team
//
// SPDX-License-Identifier: MIT

#pragma once

#include "x11/x11_events.h"

#include <QDeadlineTimer>
#include <QObject>
#include <QPointer>

class QWidget;

// Tells when another X client destroys a widget's window. Qt 6.4 does not notice: to Qt the
// widget stays shown, and a modal dialog goes on blocking its owner with no window left to
// close. The X errors that Qt's later requests on the lost window bring are taken here too,
// for a few seconds.
class LostWindowWatch : public QObject
{
    Q_OBJECT
public:
    explicit LostWindowWatch(QObject *parent = nullptr);

    // The widget whose window is watched from now on, or none.
    void watch(QWidget *widget);

Q_SIGNALS:
    // Comes from the event loop, after Qt has finished with the event.
    void windowLost();

private:
    bool handle(const xcb_generic_event_t *event);

    QPointer<QWidget> m_widget;
    quint32 m_lostWindow = 0;
    QDeadlineTimer m_errorsTakenUntil;
    X11EventWatch m_events{[this](const xcb_generic_event_t *event) { return handle(event); }};
};
