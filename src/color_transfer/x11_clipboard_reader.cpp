// SPDX-FileCopyrightText: 2026 The Tovrin team
//
// SPDX-License-Identifier: MIT

#include "color_transfer/x11_clipboard_reader.h"

#include "support/logging.h"
#include "x11/x11_events.h"

#include <QCoreApplication>
#include <QEventLoop>
#include <QGuiApplication>
#include <QPointer>
#include <QTimer>
#include <algorithm>
#include <array>
#include <cstring>
#include <memory>
#include <optional>
#include <poll.h>
#include <xcb/xcb.h>
#include <xcb/xcbext.h> // xcb_poll_for_reply: a reply awaited with a deadline

using Clock = std::chrono::steady_clock;

namespace {

// A waiting thread looks at its stop flag this often.
constexpr std::chrono::milliseconds Tick{50};

template <typename T> using Reply = std::unique_ptr<T, decltype(&free)>;

enum Atom { Targets, Incr, XColor, Utf8Text, Utf8String, PlainText, String, Property, Selection };
// The atoms of the enum, in its order; Selection is interned from the name asked for.
constexpr std::array<const char *, 8> AtomNames = {
    "TARGETS",    "INCR",   "application/x-color", "text/plain;charset=utf-8", "UTF8_STRING",
    "text/plain", "STRING", "TOVRIN_SELECTION"};
static_assert(AtomNames.size() == Selection);

class Session
{
public:
    Session(const QByteArray &display, const char *selection, xcb_timestamp_t time,
            Clock::time_point deadline, const std::atomic<bool> &stop)
        : m_selectionName(selection), m_time(time), m_deadline(deadline), m_stop(stop)
    {
        int screenNumber = 0;
        m_connection =
            xcb_connect(display.isEmpty() ? nullptr : display.constData(), &screenNumber);
    }
    ~Session()
    {
        if (m_connection)
            xcb_disconnect(m_connection);
    }
    Q_DISABLE_COPY_MOVE(Session)

    bool timedOut() const { return m_timedOut; }

    // Sets up the window that the owner writes to; false when the display cannot be used.
    bool start()
    {
        if (xcb_connection_has_error(m_connection))
            return false;
        const xcb_setup_t *setup = xcb_get_setup(m_connection);
        const xcb_screen_iterator_t screens = xcb_setup_roots_iterator(setup);
        if (!screens.rem)
            return false;
        std::array<xcb_intern_atom_cookie_t, AtomNames.size() + 1> cookies{};
        for (size_t i = 0; i < cookies.size(); ++i) {
            const char *name = i < AtomNames.size() ? AtomNames[i] : m_selectionName;
            cookies[i] = xcb_intern_atom(m_connection, false, uint16_t(qstrlen(name)), name);
        }
        for (size_t i = 0; i < cookies.size(); ++i) {
            auto atom = reply<xcb_intern_atom_reply_t>(cookies[i].sequence);
            if (!atom)
                return false;
            m_atoms[i] = atom->atom;
        }
        m_window = xcb_generate_id(m_connection);
        const uint32_t events = XCB_EVENT_MASK_PROPERTY_CHANGE;
        xcb_create_window(m_connection, XCB_COPY_FROM_PARENT, m_window, screens.data->root, 0, 0, 1,
                          1, 0, XCB_WINDOW_CLASS_INPUT_ONLY, XCB_COPY_FROM_PARENT,
                          XCB_CW_EVENT_MASK, &events);
        return true;
    }

    bool selectionOwned()
    {
        const auto owner = reply<xcb_get_selection_owner_reply_t>(
            xcb_get_selection_owner(m_connection, m_atoms[Selection]).sequence);
        return owner && owner->owner != XCB_NONE;
    }

    xcb_atom_t atom(Atom which) const { return m_atoms[which]; }

    // The selection converted to target: the bytes, empty where the owner refused, nothing
    // where it did not answer in time.
    std::optional<QByteArray> convert(xcb_atom_t target)
    {
        xcb_delete_property(m_connection, m_window, m_atoms[Property]);
        xcb_convert_selection(m_connection, m_window, m_atoms[Selection], target, m_atoms[Property],
                              m_time);
        xcb_flush(m_connection);
        const auto notify = waitFor([this](const xcb_generic_event_t *event) {
            return (event->response_type & 0x7F) == XCB_SELECTION_NOTIFY &&
                   reinterpret_cast<const xcb_selection_notify_event_t *>(event)->requestor ==
                       m_window;
        });
        if (!notify)
            return std::nullopt;
        if (reinterpret_cast<const xcb_selection_notify_event_t *>(notify.get())->property ==
            XCB_NONE)
            return QByteArray();
        auto value = property(false);
        if (!value)
            return std::nullopt;
        if (value->type != m_atoms[Incr]) {
            xcb_delete_property(m_connection, m_window, m_atoms[Property]);
            xcb_flush(m_connection);
            return bytesOf(*value);
        }
        return incremental();
    }

private:
    // The reply to a request, within the deadline.
    template <typename T> Reply<T> reply(unsigned int sequence)
    {
        return Reply<T>(static_cast<T *>(awaitReply(sequence)), &free);
    }

    void *awaitReply(unsigned int sequence)
    {
        xcb_flush(m_connection);
        for (;;) {
            void *answer = nullptr;
            xcb_generic_error_t *error = nullptr;
            if (xcb_poll_for_reply(m_connection, sequence, &answer, &error)) {
                free(error);
                return answer;
            }
            if (!waitReadable())
                return nullptr;
        }
    }

    // Waits for the connection to have something to read; false at the deadline, on stop
    // or when the connection broke.
    bool waitReadable()
    {
        if (xcb_connection_has_error(m_connection) || m_stop)
            return false;
        const auto left =
            std::chrono::duration_cast<std::chrono::milliseconds>(m_deadline - Clock::now());
        if (left.count() <= 0) {
            m_timedOut = true;
            return false;
        }
        pollfd watched{xcb_get_file_descriptor(m_connection), POLLIN, 0};
        poll(&watched, 1, int(std::min(left, Tick).count()));
        return true;
    }

    template <typename Predicate> Reply<xcb_generic_event_t> waitFor(Predicate wanted)
    {
        for (;;) {
            while (xcb_generic_event_t *event = xcb_poll_for_event(m_connection)) {
                if (wanted(event))
                    return Reply<xcb_generic_event_t>(event, &free);
                free(event);
            }
            if (!waitReadable())
                return Reply<xcb_generic_event_t>(nullptr, &free);
        }
    }

    Reply<xcb_get_property_reply_t> property(bool remove)
    {
        // One byte more than is kept shows that there was more.
        const auto words = uint32_t(color_mime::MaxText / 4 + 1);
        return reply<xcb_get_property_reply_t>(xcb_get_property(m_connection, remove, m_window,
                                                                m_atoms[Property],
                                                                XCB_GET_PROPERTY_TYPE_ANY, 0, words)
                                                   .sequence);
    }

    static QByteArray bytesOf(const xcb_get_property_reply_t &value)
    {
        const int length = xcb_get_property_value_length(&value);
        return QByteArray(static_cast<const char *>(xcb_get_property_value(&value)),
                          std::max(0, length));
    }

    // ICCCM 2.7.2: deleting the property asks for the next part; an empty part ends.
    std::optional<QByteArray> incremental()
    {
        QByteArray bytes;
        xcb_delete_property(m_connection, m_window, m_atoms[Property]);
        xcb_flush(m_connection);
        for (;;) {
            const auto changed = waitFor([this](const xcb_generic_event_t *event) {
                if ((event->response_type & 0x7F) != XCB_PROPERTY_NOTIFY)
                    return false;
                const auto *notify = reinterpret_cast<const xcb_property_notify_event_t *>(event);
                return notify->window == m_window && notify->atom == m_atoms[Property] &&
                       notify->state == XCB_PROPERTY_NEW_VALUE;
            });
            if (!changed)
                return std::nullopt;
            const auto part = property(true);
            if (!part)
                return std::nullopt;
            const QByteArray more = bytesOf(*part);
            if (more.isEmpty())
                return bytes;
            bytes += more;
            // A part longer than the read is deleted only by hand; enough has come for a paste.
            if (part->bytes_after > 0 || bytes.size() > color_mime::MaxText) {
                xcb_delete_property(m_connection, m_window, m_atoms[Property]);
                xcb_flush(m_connection);
                return bytes;
            }
        }
    }

    xcb_connection_t *m_connection = nullptr;
    xcb_window_t m_window = XCB_NONE;
    const char *m_selectionName;
    xcb_timestamp_t m_time;
    std::array<xcb_atom_t, AtomNames.size() + 1> m_atoms{};
    Clock::time_point m_deadline;
    const std::atomic<bool> &m_stop;
    bool m_timedOut = false;
};

QList<xcb_atom_t> atomsOf(const QByteArray &bytes)
{
    QList<xcb_atom_t> atoms(bytes.size() / qsizetype(sizeof(xcb_atom_t)));
    std::memcpy(atoms.data(), bytes.constData(), size_t(atoms.size()) * sizeof(xcb_atom_t));
    return atoms;
}

} // namespace

X11ClipboardBytes X11ClipboardReader::readSelection(const QByteArray &display,
                                                    const char *selection, quint32 time,
                                                    Clock::time_point deadline,
                                                    const std::atomic<bool> &stop)
{
    Session session(display, selection, time, deadline, stop);
    X11ClipboardBytes result;
    if (!session.start() || !session.selectionOwned())
        return result;
    const auto targets = session.convert(session.atom(Targets));
    if (!targets) {
        result.answered = !session.timedOut() && !stop;
        return result;
    }
    // An owner that does not list its targets (a drag's source need not) is asked for each.
    const QList<xcb_atom_t> offered =
        targets->isEmpty() ? QList<xcb_atom_t>{session.atom(XColor), session.atom(Utf8Text),
                                               session.atom(Utf8String), session.atom(PlainText),
                                               session.atom(String)}
                           : atomsOf(*targets);
    if (offered.contains(session.atom(XColor))) {
        const auto color = session.convert(session.atom(XColor));
        if (!color) {
            result.answered = false;
            return result;
        }
        result.xColor = *color;
        if (color_mime::decodeXColorBytes(*color))
            return result;
    }
    for (const Atom text : {Utf8Text, Utf8String, PlainText, String}) {
        if (!offered.contains(session.atom(text)))
            continue;
        const auto bytes = session.convert(session.atom(text));
        if (!bytes) {
            result.answered = false;
            return result;
        }
        if (bytes->isEmpty())
            continue; // refused: the next form, if any
        result.text = text == String ? QString::fromLatin1(*bytes).toUtf8() : *bytes;
        break;
    }
    return result;
}

X11ClipboardReader::X11ClipboardReader(QByteArray display, QObject *parent)
    : ClipboardReader(parent), m_display(std::move(display))
{
}

X11ClipboardReader::~X11ClipboardReader()
{
    m_stop = true;
    if (m_thread.joinable())
        m_thread.join(); // within one tick: the thread looks at m_stop that often
}

void X11ClipboardReader::read()
{
    if (m_reading)
        return;
    m_reading = true;
    if (m_thread.joinable())
        m_thread.join(); // the last read's thread, which has ended
    const auto deadline = Clock::now() + Deadline;
    QPointer<X11ClipboardReader> self(this);
    m_thread = std::thread([this, self, deadline] {
        const X11ClipboardBytes bytes =
            readSelection(m_display, "CLIPBOARD", XCB_CURRENT_TIME, deadline, m_stop);
        if (m_stop)
            return;
        // finish runs on the reader's thread; the reader outlives this thread (its destructor
        // joins it) but not necessarily the call queued here.
        QMetaObject::invokeMethod(
            this,
            [self, bytes] {
                if (self)
                    self->finish(bytes);
            },
            Qt::QueuedConnection);
    });
}

void X11ClipboardReader::finish(const X11ClipboardBytes &bytes)
{
    m_reading = false;
    if (!bytes.answered) {
        qCWarning(lcTransfer, "the program that holds the clipboard did not answer within %lld ms",
                  qlonglong(Deadline.count()));
        Q_EMIT finished({color_mime::Content::Kind::TimedOut, {}, {}});
        return;
    }
    Q_EMIT finished(color_mime::fromBytes(bytes.xColor, QString::fromUtf8(bytes.text)));
}

namespace {

// The time of the last XdndDrop that reached the program: a drag's source gives its data only
// to a request of that time (Qt's, for one).
class DropTimes
{
public:
    explicit DropTimes(xcb_connection_t *connection)
        : m_xdndDrop(internedAtom(connection, "XdndDrop"))
    {
    }
    quint32 lastDrop() const { return m_lastDrop; }

private:
    static xcb_atom_t internedAtom(xcb_connection_t *connection, const char *name)
    {
        const auto reply = Reply<xcb_intern_atom_reply_t>(
            xcb_intern_atom_reply(connection,
                                  xcb_intern_atom(connection, false, uint16_t(qstrlen(name)), name),
                                  nullptr),
            &free);
        return reply ? reply->atom : XCB_NONE;
    }
    bool handle(const xcb_generic_event_t *event)
    {
        if (x11EventType(event) == XCB_CLIENT_MESSAGE) {
            const auto *message = reinterpret_cast<const xcb_client_message_event_t *>(event);
            if (message->type == m_xdndDrop && message->format == 32)
                m_lastDrop = message->data.data32[2];
        }
        return false;
    }

    xcb_atom_t m_xdndDrop;
    quint32 m_lastDrop = XCB_CURRENT_TIME;
    X11EventWatch m_events{[this](const xcb_generic_event_t *event) { return handle(event); }};
};

DropTimes *dropTimes()
{
    auto *x11 = qApp->nativeInterface<QNativeInterface::QX11Application>();
    static DropTimes *times = x11 ? new DropTimes(x11->connection()) : nullptr;
    return times;
}

} // namespace

void watchX11Drops()
{
    dropTimes();
}

color_mime::Content readX11Drop(const QByteArray &display)
{
    static bool reading = false;
    if (reading)
        return {};
    reading = true;
    const auto deadline = Clock::now() + ClipboardReader::Deadline;
    const quint32 time = dropTimes() ? dropTimes()->lastDrop() : quint32(XCB_CURRENT_TIME);
    std::atomic<bool> stop = false;
    X11ClipboardBytes bytes;
    QEventLoop loop;
    std::thread worker([&] {
        bytes = X11ClipboardReader::readSelection(display, "XdndSelection", time, deadline, stop);
        QMetaObject::invokeMethod(&loop, &QEventLoop::quit, Qt::QueuedConnection);
    });
    // The worker keeps the deadline itself; this only makes sure the loop ends.
    QTimer::singleShot(ClipboardReader::Deadline + Tick * 4, &loop, &QEventLoop::quit);
    loop.exec(QEventLoop::ExcludeUserInputEvents);
    stop = true;
    worker.join();
    reading = false;
    if (!bytes.answered) {
        qCWarning(lcTransfer, "the program that a drag came from did not answer within %lld ms",
                  qlonglong(ClipboardReader::Deadline.count()));
        return {color_mime::Content::Kind::TimedOut, {}, {}};
    }
    return color_mime::fromBytes(bytes.xColor, QString::fromUtf8(bytes.text));
}
