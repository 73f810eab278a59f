// SPDX-FileCopyrightText: 2026 The Tovrin team
//
// SPDX-License-Identifier: MIT

#include "x11/lost_window_watch.h"

#include <QWidget>

namespace {

// Long enough for Qt to hide and delete the widget, which asks the server about the lost
// window; short enough that no later window can have been given its id again.
constexpr int ErrorsTakenMs = 5000;

} // namespace

LostWindowWatch::LostWindowWatch(QObject *parent) : QObject(parent) {}

void LostWindowWatch::watch(QWidget *widget)
{
    m_widget = widget;
}

bool LostWindowWatch::handle(const xcb_generic_event_t *event)
{
    const quint8 type = x11EventType(event);
    if (type == 0) {
        const auto *error = reinterpret_cast<const xcb_generic_error_t *>(event);
        return m_lostWindow != 0 && error->resource_id == m_lostWindow &&
               !m_errorsTakenUntil.hasExpired();
    }
    if (type == XCB_DESTROY_NOTIFY && m_widget) {
        const xcb_window_t window =
            reinterpret_cast<const xcb_destroy_notify_event_t *>(event)->window;
        // Qt destroys a window only with its widget or after giving the widget a new one, so a
        // destroyed window that is still the widget's was destroyed by somebody else.
        if (window != 0 && window == m_widget->internalWinId()) {
            m_widget = nullptr;
            m_lostWindow = window;
            m_errorsTakenUntil.setRemainingTime(ErrorsTakenMs);
            QMetaObject::invokeMethod(this, &LostWindowWatch::windowLost, Qt::QueuedConnection);
        }
    }
    return false; // Qt handles every event as usual
}
