// SPDX-FileCopyrightText: 2026 The Tovrin team
//
// SPDX-License-Identifier: MIT

#include "session/desktop_session.h"

#include <QDir>
#include <QFileInfo>
#include <QLibraryInfo>
#include <cstring>
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>
#include <xcb/xcb.h>

using namespace Qt::StringLiterals;

namespace {

QString argumentAfter(int argc, char **argv, const char *name)
{
    for (int i = 1; i + 1 < argc; ++i) {
        const char *argument = argv[i];
        if (argument[0] == '-' && argument[1] == '-')
            ++argument; // Qt takes --platform as well as -platform
        if (std::strcmp(argument, name) == 0)
            return QString::fromLocal8Bit(argv[i + 1]);
    }
    return {};
}

bool x11Reachable(const QString &display)
{
    xcb_connection_t *connection = xcb_connect(display.toLocal8Bit().constData(), nullptr);
    const bool reachable = xcb_connection_has_error(connection) == 0;
    xcb_disconnect(connection);
    return reachable;
}

QString waylandSocketPath(const QString &display)
{
    const QString name = display.isEmpty() ? u"wayland-0"_s : display;
    if (QDir::isAbsolutePath(name))
        return name;
    const QString runtime = qEnvironmentVariable("XDG_RUNTIME_DIR");
    return runtime.isEmpty() ? QString() : runtime + u'/' + name;
}

bool unixSocketAnswers(const QString &path)
{
    const QByteArray bytes = path.toLocal8Bit();
    sockaddr_un address{};
    if (bytes.isEmpty() || size_t(bytes.size()) >= sizeof address.sun_path)
        return false;
    address.sun_family = AF_UNIX;
    std::memcpy(address.sun_path, bytes.constData(), size_t(bytes.size()));
    const int fd = socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
    if (fd < 0)
        return false;
    const bool answers =
        ::connect(fd, reinterpret_cast<const sockaddr *>(&address), sizeof address) == 0;
    close(fd);
    return answers;
}

} // namespace

DisplayFacts readDisplayFacts(int argc, char **argv)
{
    DisplayFacts facts;
    facts.requestedPlatform = argumentAfter(argc, argv, "-platform");
    if (facts.requestedPlatform.isEmpty())
        facts.requestedPlatform = qEnvironmentVariable("QT_QPA_PLATFORM");
    facts.x11Display = argumentAfter(argc, argv, "-display");
    if (facts.x11Display.isEmpty())
        facts.x11Display = qEnvironmentVariable("DISPLAY");
    facts.waylandDisplay = qEnvironmentVariable("WAYLAND_DISPLAY");

    const bool wantsX11 =
        facts.requestedPlatform.isEmpty() || facts.requestedPlatform.startsWith(u"xcb"_s);
    const bool wantsWayland = facts.requestedPlatform.isEmpty()
                                  ? !facts.waylandDisplay.isEmpty()
                                  : facts.requestedPlatform.startsWith(u"wayland"_s);
    if (wantsX11 && !facts.x11Display.isEmpty())
        facts.x11Reachable = x11Reachable(facts.x11Display);
    if (wantsWayland) {
        facts.waylandReachable = unixSocketAnswers(waylandSocketPath(facts.waylandDisplay));
        const QString plugins = QLibraryInfo::path(QLibraryInfo::PluginsPath);
        facts.waylandPluginInstalled =
            QFileInfo::exists(plugins + u"/platforms/libqwayland-generic.so"_s);
    }
    return facts;
}

void avoidBusAutolaunch()
{
    if (!qEnvironmentVariableIsEmpty("DBUS_SESSION_BUS_ADDRESS"))
        return;
    const QString runtime = qEnvironmentVariable("XDG_RUNTIME_DIR");
    if (!runtime.isEmpty() && unixSocketAnswers(runtime + u"/bus"_s))
        return;
    qputenv("DBUS_SESSION_BUS_ADDRESS", "disabled:");
}

bool isWaylandSession()
{
    return !qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY") ||
           qgetenv("XDG_SESSION_TYPE") == "wayland";
}
