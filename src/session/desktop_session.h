// SPDX-FileCopyrightText: 2026 The Tovrin team
//
// SPDX-License-Identifier: MIT

#pragma once

#include "session/platform_choice.h"

// Reads the environment and the command line that Qt will see.
DisplayRequest readDisplayRequest(int argc, char **argv);

// Whether the desktop is a Wayland session, also for a program running under Xwayland.
bool isWaylandSession();
