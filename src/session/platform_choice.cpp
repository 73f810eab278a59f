// SPDX-FileCopyrightText: 2026 The Tovrin team
//
// SPDX-License-Identifier: MIT

#include "session/platform_choice.h"

using namespace Qt::StringLiterals;

namespace {

PlatformChoice x11(const DisplayFacts &facts, const QString &platform)
{
    if (facts.x11Display.isEmpty())
        return {{}, u"no X display to connect to: DISPLAY is not set"_s};
    if (!facts.x11Reachable)
        return {{},
                u"cannot connect to the X display '%1': start the program in a running desktop "
                u"session or set DISPLAY to a display that runs"_s.arg(facts.x11Display)};
    return {platform, {}};
}

PlatformChoice wayland(const DisplayFacts &facts, const QString &platform)
{
    if (!facts.waylandPluginInstalled)
        return {{},
                u"Qt's Wayland platform plugin is not installed: install the package "
                u"qt6-wayland"_s};
    if (!facts.waylandReachable)
        return {{},
                u"cannot connect to the Wayland display '%1': start the program in a running "
                u"desktop session or set WAYLAND_DISPLAY to a compositor that runs"_s.arg(
                    facts.waylandDisplay.isEmpty() ? u"wayland-0"_s : facts.waylandDisplay)};
    return {platform, {}};
}

} // namespace

PlatformChoice choosePlatform(const DisplayFacts &facts)
{
    const QString &requested = facts.requestedPlatform;
    if (requested.startsWith(u"xcb"_s))
        return x11(facts, requested);
    if (requested.startsWith(u"wayland"_s))
        return wayland(facts, requested);
    if (!requested.isEmpty())
        return {requested, {}}; // offscreen, vnc and the like need no display of ours

    if (!facts.waylandDisplay.isEmpty()) {
        const PlatformChoice native = wayland(facts, u"wayland"_s);
        if (native.problem.isEmpty())
            return native;
        // Xwayland serves where the native plugin cannot.
        if (!facts.x11Display.isEmpty() && facts.x11Reachable)
            return {u"xcb"_s, {}};
        return native;
    }
    if (!facts.x11Display.isEmpty())
        return x11(facts, u"xcb"_s);
    return {{}, u"no display to connect to: neither WAYLAND_DISPLAY nor DISPLAY is set"_s};
}
