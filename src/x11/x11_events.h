// SPDX-FileCopyrightText: 2026 The Tovrin team
//
// SPDX-License-Identifier: MIT

#pragma once

#include <QtGlobal>
#include <functional>
#include <xcb/xcb.h>

// A subscription to the X events that reach the application, for as long as it lives. The
// program installs one native event filter, on the first subscription, and it hands each event
// to every subscription in turn until one takes it. Without an X connection none come.
class X11EventWatch
{
public:
    // Returns true to take the event from Qt and from the later subscriptions.
    using Handler = std::function<bool(const xcb_generic_event_t *event)>;

    explicit X11EventWatch(Handler handler);
    ~X11EventWatch();
    Q_DISABLE_COPY_MOVE(X11EventWatch)

    bool handle(const xcb_generic_event_t *event) const { return m_handler(event); }

private:
    Handler m_handler;
};

// The event's type without the bit that marks events sent by another client.
inline quint8 x11EventType(const xcb_generic_event_t *event)
{
    return event->response_type & quint8(~0x80);
}
