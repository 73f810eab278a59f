// SPDX-FileCopyrightText: 2026 The Tovrin team
//
// SPDX-License-Identifier: MIT

#pragma once

#include "session/platform_choice.h"

#include <chrono>

// The real displays, each asked within a deadline: a display that takes the connection and
// never answers must not keep the program from saying so.
class SystemDisplayProbes : public DisplayProbes
{
public:
    // Xvfb and Xwayland finish the handshake in a few milliseconds, a compositor its registry
    // round trip in less: a second leaves room for a loaded machine.
    static constexpr std::chrono::milliseconds Deadline{1000};

    // The X connection setup, and that the display has the screen named.
    Answer x11(const QString &display) override;
    // The Wayland registry round trip; it tells whether the compositor decorates windows.
    WaylandAnswer wayland(const QString &display) override;
    bool waylandPluginInstalled() override;
    QStringList platformPlugins() override;
};
