// SPDX-FileCopyrightText: 2026 The Tovrin team
//
// SPDX-License-Identifier: MIT

#pragma once

#include "session/platform_choice.h"

#include <QByteArrayList>

// Reads the environment and the command line as Qt would read them.
DisplayRequest readDisplayRequest(int argc, char **argv);

// The command line to give Qt: the program's name, -platform with the platform chosen (Qt lets
// its -platform win over QT_QPA_PLATFORM) and -display as the user gave it, nothing else. The
// program takes no command line, and Qt's other options read files (-stylesheet) or change the
// program (-style, -reverse, -session, -qwindowgeometry ...).
QByteArrayList qtCommandLine(int argc, char **argv, const QString &platform);

// Whether the desktop is a Wayland session, also for a program running under Xwayland.
bool isWaylandSession();
