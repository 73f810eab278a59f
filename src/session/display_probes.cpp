// SPDX-FileCopyrightText: 2026 The Tovrin team
//
// SPDX-License-Identifier: MIT

#include "session/display_probes.h"

#include "session/socket_io.h"

#include <QDir>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonObject>
#include <QLibraryInfo>
#include <QPluginLoader>
#include <cerrno>
#include <cstring>
#include <dlfcn.h>
#include <fcntl.h>
#include <future>
#include <optional>
#include <poll.h>
#include <thread>
#include <type_traits>
#include <wayland-client-core.h>
#include <wayland-client-protocol.h>
#include <xcb/xcb.h>

using namespace Qt::StringLiterals;

namespace {

QString waylandSocketPath(const QString &display)
{
    if (QDir::isAbsolutePath(display))
        return display;
    const QString runtime = qEnvironmentVariable("XDG_RUNTIME_DIR");
    return runtime.isEmpty() ? QString() : runtime + u'/' + display;
}

// libwayland-client, loaded for the first Wayland probe, into a scope of its own. Linked, it
// and libffi would be loaded at every start, on X11 too, and every later symbol lookup would
// walk them: 0.4 M instructions more on X11 before Qt starts, 1.3 M to the window on sway. Its
// protocol header's inline requests name the library's symbols, so the requests are made here
// through the functions they call.
struct WaylandClient
{
    decltype(&wl_display_connect_to_fd) connectToFd;
    decltype(&wl_display_disconnect) disconnect;
    decltype(&wl_display_prepare_read) prepareRead;
    decltype(&wl_display_cancel_read) cancelRead;
    decltype(&wl_display_read_events) readEvents;
    decltype(&wl_display_dispatch_pending) dispatchPending;
    decltype(&wl_display_flush) flush;
    decltype(&wl_proxy_marshal_array_flags) marshal;
    decltype(&wl_proxy_get_version) version;
    decltype(&wl_proxy_add_listener) addListener;
    decltype(&wl_proxy_destroy) destroy;
    const wl_interface *registryInterface;
    const wl_interface *callbackInterface;

    // The library, or null where it is not installed (and then neither is Qt's Wayland plugin).
    static const WaylandClient *instance()
    {
        static const std::optional<WaylandClient> client = load();
        return client ? &*client : nullptr;
    }

    // wl_display.get_registry and wl_display.sync: a request that makes one new object.
    wl_proxy *make(wl_display *display, uint32_t opcode, const wl_interface *interface) const
    {
        auto *proxy = reinterpret_cast<wl_proxy *>(display);
        wl_argument newId{};
        return marshal(proxy, opcode, interface, version(proxy), 0, &newId);
    }

private:
    static std::optional<WaylandClient> load()
    {
        void *library = dlopen("libwayland-client.so.0", RTLD_NOW | RTLD_LOCAL);
        if (!library)
            return std::nullopt;
        bool complete = true;
        const auto symbol = [&](auto &pointer, const char *name) {
            pointer =
                reinterpret_cast<std::remove_reference_t<decltype(pointer)>>(dlsym(library, name));
            complete = complete && pointer;
        };
        WaylandClient client{};
        symbol(client.connectToFd, "wl_display_connect_to_fd");
        symbol(client.disconnect, "wl_display_disconnect");
        symbol(client.prepareRead, "wl_display_prepare_read");
        symbol(client.cancelRead, "wl_display_cancel_read");
        symbol(client.readEvents, "wl_display_read_events");
        symbol(client.dispatchPending, "wl_display_dispatch_pending");
        symbol(client.flush, "wl_display_flush");
        symbol(client.marshal, "wl_proxy_marshal_array_flags");
        symbol(client.version, "wl_proxy_get_version");
        symbol(client.addListener, "wl_proxy_add_listener");
        symbol(client.destroy, "wl_proxy_destroy");
        symbol(client.registryInterface, "wl_registry_interface");
        symbol(client.callbackInterface, "wl_callback_interface");
        // Kept loaded: Qt's Wayland plugin uses the same library.
        return complete ? std::optional(client) : std::nullopt;
    }
};

// What the registry has announced, up to the answer to the sync that followed it.
struct Registry
{
    bool decorates = false;
    bool complete = false;
};

void announced(void *data, wl_registry *, uint32_t, const char *interface, uint32_t)
{
    if (std::strcmp(interface, "zxdg_decoration_manager_v1") == 0)
        static_cast<Registry *>(data)->decorates = true;
}

void withdrawn(void *, wl_registry *, uint32_t) {}

void synced(void *data, wl_callback *, uint32_t)
{
    static_cast<Registry *>(data)->complete = true;
}

constexpr wl_registry_listener RegistryListener{announced, withdrawn};
constexpr wl_callback_listener SyncListener{synced};

// A listener as libwayland takes it: its functions in the order of the interface's events.
template <typename Listener> void (**listener(const Listener *events))(void)
{
    return reinterpret_cast<void (**)(void)>(const_cast<Listener *>(events));
}

// Reads and dispatches the compositor's events until done is set, each wait on the socket
// ending by the deadline: qtwayland's own loop (prepare_read, flush, poll, read_events,
// dispatch_pending), where libwayland's wl_display_roundtrip would wait for ever.
Answer dispatchUntil(const WaylandClient &wayland, wl_display *display, SocketConnection &socket,
                     SocketConnection::Deadline deadline, const bool &done)
{
    bool heard = false;
    int events = 0;
    while (!done) {
        if (wayland.prepareRead(display) != 0) {
            // Events already read wait to be dispatched first.
            const int dispatched = wayland.dispatchPending(display);
            if (dispatched < 0)
                return Answer::Refused;
            events += dispatched;
            continue;
        }
        int flushed = 0;
        while ((flushed = wayland.flush(display)) < 0 && errno == EAGAIN) {
            if (!socket.waitFor(POLLOUT, deadline))
                break;
        }
        if (flushed < 0 || !socket.waitFor(POLLIN, deadline)) {
            wayland.cancelRead(display);
            if (!socket.timedOut())
                return Answer::Refused;
            // libwayland 1.21 waits for more after a header too short to be one (under 8
            // bytes), instead of failing: bytes that made no event at all are no Wayland.
            return heard && events == 0 ? Answer::Refused : Answer::Silent;
        }
        // Fails where the compositor hung up or broke the protocol.
        if (wayland.readEvents(display) < 0)
            return Answer::Refused;
        heard = true;
        const int dispatched = wayland.dispatchPending(display);
        if (dispatched < 0)
            return Answer::Refused;
        events += dispatched;
    }
    return Answer::Answers;
}

} // namespace

Answer SystemDisplayProbes::x11(const QString &display)
{
    // libxcb waits for the setup reply without a deadline: let a thread wait for it. Where
    // the display stays silent the thread stays blocked, and the program goes on without it.
    auto promise = std::make_shared<std::promise<Answer>>();
    std::future<Answer> answer = promise->get_future();
    std::thread([promise, name = display.toLocal8Bit()] {
        int screen = 0;
        xcb_connection_t *connection = xcb_connect(name.constData(), &screen);
        Answer result = Answer::Answers;
        if (const int error = xcb_connection_has_error(connection))
            result =
                error == XCB_CONN_CLOSED_INVALID_SCREEN ? Answer::NoSuchScreen : Answer::Refused;
        else if (screen < 0 || screen >= xcb_setup_roots_length(xcb_get_setup(connection)))
            result = Answer::NoSuchScreen;
        xcb_disconnect(connection);
        promise->set_value(result);
    }).detach();
    if (answer.wait_for(Deadline) != std::future_status::ready)
        return Answer::Silent;
    return answer.get();
}

WaylandAnswer SystemDisplayProbes::wayland(const QString &display)
{
    // A socket handed down by the parent cannot be asked without taking it from Qt.
    if (!qEnvironmentVariableIsEmpty("WAYLAND_SOCKET"))
        return {Answer::Answers, true};
    const auto deadline = std::chrono::steady_clock::now() + Deadline;
    SocketConnection socket =
        connectUnixSocket(QFile::encodeName(waylandSocketPath(display)), UnixName::File, deadline);
    if (!socket.isOpen())
        return {socket.timedOut() ? Answer::Silent : Answer::Refused, false};

    const WaylandClient *wayland = WaylandClient::instance();
    if (!wayland)
        return {Answer::Answers, true}; // not to be asked; Qt's plugin is missing too
    // libwayland's own connect has no deadline: it gets the socket once connected, as its own
    // copy, which it closes.
    const int copy = fcntl(socket.fd(), F_DUPFD_CLOEXEC, 0);
    wl_display *connection = copy < 0 ? nullptr : wayland->connectToFd(copy);
    if (!connection)
        return {Answer::Refused, false};
    // The sync's answer comes after the registry has announced every global.
    Registry registry;
    wl_proxy *globals =
        wayland->make(connection, WL_DISPLAY_GET_REGISTRY, wayland->registryInterface);
    wayland->addListener(globals, listener(&RegistryListener), &registry);
    wl_proxy *sync = wayland->make(connection, WL_DISPLAY_SYNC, wayland->callbackInterface);
    wayland->addListener(sync, listener(&SyncListener), &registry);
    const Answer answer = dispatchUntil(*wayland, connection, socket, deadline, registry.complete);
    wayland->destroy(sync);
    wayland->destroy(globals);
    wayland->disconnect(connection);
    return {answer, answer == Answer::Answers && registry.decorates};
}

bool SystemDisplayProbes::waylandPluginInstalled()
{
    return QFileInfo::exists(QLibraryInfo::path(QLibraryInfo::PluginsPath) +
                             u"/platforms/libqwayland-generic.so"_s);
}

QStringList SystemDisplayProbes::platformPlugins()
{
    // Read from the plugins' metadata, as Qt reads them, without loading them.
    QStringList keys;
    const QDir folder(QLibraryInfo::path(QLibraryInfo::PluginsPath) + u"/platforms"_s);
    for (const QString &file : folder.entryList({u"*.so"_s}, QDir::Files, QDir::Name)) {
        const QJsonObject metaData =
            QPluginLoader(folder.filePath(file)).metaData().value(u"MetaData"_s).toObject();
        for (const auto key : metaData.value(u"Keys"_s).toArray())
            keys << key.toString().toLower();
    }
    keys.sort();
    keys.removeDuplicates();
    return keys;
}
