// SPDX-FileCopyrightText: 2026 The Tovrin team
//
// SPDX-License-Identifier: MIT

#include "session/platform_choice.h"

#include <QLoggingCategory>

Q_DECLARE_LOGGING_CATEGORY(lcSession) // with the session bus's check

using namespace Qt::StringLiterals;

namespace {

// The screen that an X display name ends in (":0.1" names screen 1), as text.
QString screenOf(const QString &display)
{
    const qsizetype colon = display.lastIndexOf(u':');
    const qsizetype dot = display.indexOf(u'.', colon + 1);
    return dot < 0 ? u"0"_s : display.mid(dot + 1);
}

PlatformChoice x11(const DisplayRequest &request, DisplayProbes &probes, const QString &platform)
{
    const QString &display = request.x11Display;
    if (display.isEmpty())
        return {{}, u"no X display to connect to: DISPLAY is not set"_s};
    const QString advice = u"start the program in a running desktop session or set DISPLAY to a "
                           u"display that runs"_s;
    switch (probes.x11(display)) {
    case Answer::Answers:
        return {platform, {}};
    case Answer::Silent:
        return {{}, u"the X display '%1' does not answer: %2"_s.arg(display, advice)};
    case Answer::NoSuchScreen:
        return {{},
                u"the X display '%1' has no screen %2: set DISPLAY to a screen it has, such as "
                u"'%3'"_s.arg(display, screenOf(display), display.left(display.lastIndexOf(u'.')))};
    case Answer::Refused:
        break;
    }
    return {{}, u"cannot connect to the X display '%1': %2"_s.arg(display, advice)};
}

PlatformChoice wayland(const DisplayRequest &request, DisplayProbes &probes,
                       const QString &platform, WaylandAnswer *answer = nullptr)
{
    if (!probes.waylandPluginInstalled())
        return {{},
                u"Qt's Wayland platform plugin is not installed: install the package "
                u"qt6-wayland"_s};
    const QString display =
        request.waylandDisplay.isEmpty() ? u"wayland-0"_s : request.waylandDisplay;
    const WaylandAnswer probed = probes.wayland(display);
    if (answer)
        *answer = probed;
    const QString advice = u"start the program in a running desktop session or set "
                           u"WAYLAND_DISPLAY to a compositor that runs"_s;
    switch (probed.answer) {
    case Answer::Answers:
        return {platform, {}};
    case Answer::Silent:
        return {{}, u"the Wayland display '%1' does not answer: %2"_s.arg(display, advice)};
    case Answer::Refused:
    case Answer::NoSuchScreen:
        break;
    }
    return {{}, u"cannot connect to the Wayland display '%1': %2"_s.arg(display, advice)};
}

PlatformChoice requested(const DisplayRequest &request, DisplayProbes &probes)
{
    QStringList problems;
    QStringList unknown;
    for (const QString &entry : request.platform.split(u';', Qt::SkipEmptyParts)) {
        // Qt takes "name:options" and compares names without regard to case.
        const QString name = entry.section(u':', 0, 0).trimmed().toLower();
        PlatformChoice choice;
        if (name == u"xcb"_s) {
            choice = x11(request, probes, entry);
        } else if (name.startsWith(u"wayland"_s)) {
            choice = wayland(request, probes, entry);
        } else if (probes.platformPlugins().contains(name)) {
            choice = {entry, {}}; // offscreen, vnc and the like need no display of ours
        } else {
            unknown << entry;
            continue;
        }
        if (choice.problem.isEmpty())
            return choice;
        problems << choice.problem;
    }
    if (!unknown.isEmpty()) {
        problems << u"there is no Qt platform plugin '%1'; the available ones are %2"_s.arg(
            unknown.join(u"', '"_s), probes.platformPlugins().join(u", "_s));
    }
    if (problems.isEmpty())
        problems << u"QT_QPA_PLATFORM names no platform"_s;
    return {{}, problems.join(u"; "_s)};
}

} // namespace

PlatformChoice choosePlatform(const DisplayRequest &request, DisplayProbes &probes)
{
    if (!request.platform.trimmed().isEmpty())
        return requested(request, probes);

    if (!request.waylandDisplay.isEmpty()) {
        WaylandAnswer answer;
        const PlatformChoice native = wayland(request, probes, u"wayland"_s, &answer);
        if (native.problem.isEmpty() && (answer.decoratesWindows || request.x11Display.isEmpty()))
            return native;
        // Xwayland serves where the native plugin cannot, and where the compositor would
        // leave the title bar to Qt, whose own one cannot leave out minimize and maximize.
        if (!request.x11Display.isEmpty() && x11(request, probes, u"xcb"_s).problem.isEmpty()) {
            if (native.problem.isEmpty())
                qCInfo(lcSession,
                       "the compositor leaves title bars to its clients: running through "
                       "Xwayland, where it draws them; QT_QPA_PLATFORM=wayland runs natively");
            return {u"xcb"_s, {}};
        }
        return native;
    }
    if (!request.x11Display.isEmpty())
        return x11(request, probes, u"xcb"_s);
    return {{}, u"no display to connect to: neither WAYLAND_DISPLAY nor DISPLAY is set"_s};
}
