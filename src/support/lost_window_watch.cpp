// SPDX-FileCopyrightText: 2026 The Tovrin team
//
// SPDX-License-Identifier: MIT

#include "support/lost_window_watch.h"

#include <QCoreApplication>
#include <QWidget>

#include <xcb/xcb.h>

namespace {

// Long enough for Qt to hide and delete the widget, which asks the server about the lost
// window; short enough that no later window can have been given its id again.
constexpr int ErrorsTakenMs = 5000;

} // namespace

LostWindowWatch::LostWindowWatch(QObject *parent) : QObject(parent)
{
    if (QCoreApplication::instance())
        QCoreApplication::instance()->installNativeEventFilter(this);
}

LostWindowWatch::~LostWindowWatch()
{
    if (QCoreApplication::instance())
        QCoreApplication::instance()->removeNativeEventFilter(this);
}

void LostWindowWatch::watch(QWidget *widget)
{
    m_widget = widget;
}

bool LostWindowWatch::nativeEventFilter(const QByteArray &eventType, void *message, qintptr *)
{
    if (eventType != "xcb_generic_event_t")
        return false;
    const auto *event = static_cast<const xcb_generic_event_t *>(message);
    const uint8_t type = event->response_type & ~0x80;
    if (type == 0) {
        const auto *error = static_cast<const xcb_generic_error_t *>(message);
        return m_lostWindow != 0 && error->resource_id == m_lostWindow &&
               !m_errorsTakenUntil.hasExpired();
    }
    if (type == XCB_DESTROY_NOTIFY && m_widget) {
        const xcb_window_t window =
            static_cast<const xcb_destroy_notify_event_t *>(message)->window;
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
