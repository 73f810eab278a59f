// SPDX-FileCopyrightText: 2026 The Tovrin team
//
// SPDX-License-Identifier: MIT

#include "x11/selection_requests.h"

#include "support/logging.h"
#include "x11/x11_events.h"

#include <QCoreApplication>
#include <QGuiApplication>
#include <QPointer>
#include <cstring>
#include <memory>

namespace {

// Clients that use MULTIPLE at all ask for TARGETS, TIMESTAMP and a few types.
constexpr quint32 MaxPairs = 16;

xcb_connection_t *x11Connection()
{
    auto *x11 = qApp ? qApp->nativeInterface<QNativeInterface::QX11Application>() : nullptr;
    return x11 ? x11->connection() : nullptr;
}

xcb_atom_t internAtom(xcb_connection_t *connection, const char *name)
{
    const auto reply = std::unique_ptr<xcb_intern_atom_reply_t, decltype(&free)>(
        xcb_intern_atom_reply(
            connection, xcb_intern_atom(connection, false, uint16_t(qstrlen(name)), name), nullptr),
        &free);
    return reply ? reply->atom : XCB_NONE;
}

class SelectionRequestGuard : public QObject
{
public:
    SelectionRequestGuard(QObject *parent, xcb_connection_t *connection)
        : QObject(parent), m_connection(connection), m_multiple(internAtom(connection, "MULTIPLE"))
    {
    }

private:
    bool handle(const xcb_generic_event_t *event)
    {
        if (x11EventType(event) != XCB_SELECTION_REQUEST)
            return false;
        const auto *request = reinterpret_cast<const xcb_selection_request_event_t *>(event);
        // Without a property Qt refuses MULTIPLE itself.
        if (request->target != m_multiple || m_multiple == XCB_NONE ||
            request->property == XCB_NONE)
            return false;
        xcb_grab_server(m_connection);
        const auto reply = std::unique_ptr<xcb_get_property_reply_t, decltype(&free)>(
            xcb_get_property_reply(m_connection,
                                   xcb_get_property(m_connection, false, request->requestor,
                                                    request->property, XCB_GET_PROPERTY_TYPE_ANY, 0,
                                                    0),
                                   nullptr),
            &free);
        const quint32 bytes = reply ? reply->bytes_after : 0;
        if (reply && reply->type != XCB_NONE && reply->format == 32 && bytes > 0 &&
            bytes % 8 == 0 && bytes / 8 <= MaxPairs) {
            // Qt handles the event next; the server is let go once it has.
            if (!m_ungrabQueued) {
                m_ungrabQueued = true;
                QMetaObject::invokeMethod(this, &SelectionRequestGuard::ungrab,
                                          Qt::QueuedConnection);
            }
            return false;
        }
        refuse(*request);
        qCWarning(lcTransfer, "refused a MULTIPLE request of window 0x%x: %u bytes in format %u",
                  request->requestor, bytes, reply ? reply->format : 0);
        if (!m_ungrabQueued)
            ungrab();
        return true;
    }

    void refuse(const xcb_selection_request_event_t &request)
    {
        // A SelectionNotify with no property: "the conversion could not be made" (ICCCM 2.2).
        xcb_selection_notify_event_t notify{};
        notify.response_type = XCB_SELECTION_NOTIFY;
        notify.time = request.time;
        notify.requestor = request.requestor;
        notify.selection = request.selection;
        notify.target = request.target;
        notify.property = XCB_NONE;
        char padded[32] = {}; // xcb_send_event sends 32 bytes
        static_assert(sizeof notify <= sizeof padded);
        std::memcpy(padded, &notify, sizeof notify);
        xcb_send_event(m_connection, false, request.requestor, XCB_EVENT_MASK_NO_EVENT, padded);
    }

    void ungrab()
    {
        m_ungrabQueued = false;
        xcb_ungrab_server(m_connection);
        xcb_flush(m_connection);
    }

    xcb_connection_t *m_connection;
    xcb_atom_t m_multiple;
    bool m_ungrabQueued = false;
    X11EventWatch m_events{[this](const xcb_generic_event_t *event) { return handle(event); }};
};

QPointer<SelectionRequestGuard> theGuard;

} // namespace

void guardSelectionRequests()
{
    if (theGuard || !QCoreApplication::instance())
        return;
    if (xcb_connection_t *connection = x11Connection())
        theGuard = new SelectionRequestGuard(QCoreApplication::instance(), connection);
}
