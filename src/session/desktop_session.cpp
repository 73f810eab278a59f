// SPDX-FileCopyrightText: 2026 The Tovrin team
//
// SPDX-License-Identifier: MIT

#include "session/desktop_session.h"

#include <cstring>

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

} // namespace

DisplayRequest readDisplayRequest(int argc, char **argv)
{
    DisplayRequest request;
    request.platform = argumentAfter(argc, argv, "-platform");
    if (request.platform.isEmpty())
        request.platform = qEnvironmentVariable("QT_QPA_PLATFORM");
    request.x11Display = argumentAfter(argc, argv, "-display");
    if (request.x11Display.isEmpty())
        request.x11Display = qEnvironmentVariable("DISPLAY");
    request.waylandDisplay = qEnvironmentVariable("WAYLAND_DISPLAY");
    return request;
}

QByteArrayList qtCommandLine(int argc, char **argv, const QString &platform)
{
    QByteArrayList arguments{argc > 0 ? QByteArray(argv[0]) : QByteArray()};
    if (!platform.isEmpty())
        arguments << "-platform" << platform.toLocal8Bit();
    const QString display = argumentAfter(argc, argv, "-display");
    if (!display.isEmpty())
        arguments << "-display" << display.toLocal8Bit();
    return arguments;
}

bool isWaylandSession()
{
    return !qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY") ||
           qgetenv("XDG_SESSION_TYPE") == "wayland";
}
