// SPDX-FileCopyrightText: 2026 The Tovrin team
//
// SPDX-License-Identifier: MIT

#pragma once

#include <QString>
#include <QStringList>

// How a display answered, asked before Qt starts.
enum class Answer {
    Answers,      // it completed the protocol's handshake
    Refused,      // nothing listens, or it hung up or replied nonsense
    Silent,       // it took the connection but did not answer in time
    NoSuchScreen, // an X display without the screen that DISPLAY names
};

struct WaylandAnswer
{
    Answer answer = Answer::Refused;
    // The compositor draws title bars for its clients (it offers xdg-decoration).
    bool decoratesWindows = false;
};

// What the program can learn about the displays before Qt starts. The choice asks only what
// it needs, so a program that runs natively on Wayland never talks to X.
class DisplayProbes
{
public:
    virtual ~DisplayProbes() = default;
    virtual Answer x11(const QString &display) = 0;
    virtual WaylandAnswer wayland(const QString &display) = 0;
    virtual bool waylandPluginInstalled() = 0;
    // The keys of Qt's platform plugins (xcb, wayland, offscreen ...).
    virtual QStringList platformPlugins() = 0;
};

// What the environment and the command line ask for.
struct DisplayRequest
{
    QString platform;       // QT_QPA_PLATFORM or -platform as given; empty for neither
    QString x11Display;     // DISPLAY or -display
    QString waylandDisplay; // WAYLAND_DISPLAY
};

// The Qt platform to start on, or one line saying why no window can be shown and what to do.
struct PlatformChoice
{
    QString platform; // empty: leave the choice to Qt
    QString problem;  // empty when the program can start
};

// A platform the user names is taken as Qt takes it: case-insensitively, the first of a
// ;-separated list that can serve. Otherwise a Wayland compositor serves natively where it
// decorates windows; where it does not (GNOME's mutter) and an X display answers, X11 through
// Xwayland does, so the compositor draws the title bar. X11 serves on its own.
PlatformChoice choosePlatform(const DisplayRequest &request, DisplayProbes &probes);
