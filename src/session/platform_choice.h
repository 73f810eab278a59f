// SPDX-FileCopyrightText: 2026 The Tovrin team
//
// SPDX-License-Identifier: MIT

#pragma once

#include <QString>

// What the environment offers for a window, as read before Qt starts.
struct DisplayFacts
{
    QString requestedPlatform; // QT_QPA_PLATFORM or -platform; empty for neither
    QString x11Display;        // DISPLAY or -display
    QString waylandDisplay;    // WAYLAND_DISPLAY
    bool x11Reachable = false;
    bool waylandReachable = false;
    bool waylandPluginInstalled = false;
};

// The Qt platform to start on, or one line saying why no window can be shown and what to do.
struct PlatformChoice
{
    QString platform; // empty: leave the choice to Qt
    QString problem;  // empty when the program can start
};

// Prefers a Wayland compositor, natively, and falls back to X11 (also Xwayland). A platform
// the user asked for is taken as asked, once it can serve.
PlatformChoice choosePlatform(const DisplayFacts &facts);
