// SPDX-FileCopyrightText: 2026 The Tovrin team
//
// SPDX-License-Identifier: MIT

#pragma once

#include "session/platform_choice.h"

// Reads the environment and the command line Qt will see, and tries the displays they name.
DisplayFacts readDisplayFacts(int argc, char **argv);

// Without a session bus, libdbus would launch a bus daemon of its own that outlives the
// program and writes under ~/.dbus: make the lookup fail instead. A running user bus
// ($XDG_RUNTIME_DIR/bus) is still found.
void avoidBusAutolaunch();

// Whether the desktop is a Wayland session, also for a program running under Xwayland.
bool isWaylandSession();
