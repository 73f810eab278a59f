#!/usr/bin/python3

# SPDX-FileCopyrightText: 2026 The Tovrin team
#
# SPDX-License-Identifier: MIT

"""Prints where controls of a program's window are on the screen, "X Y" (the middle of each) a
line, found as a screen reader finds them, through AT-SPI: layouts differ between releases and
desktops (kcolorchooser 22.12 is a Qt 5 dialog, 25.04 a Qt 6 one; zenity 3.44 draws with GTK 3,
zenity 4 with GTK 4; in a KDE session Qt 6 programs take the Breeze style where Qt 6's Breeze is
installed, as on Debian 13). A place is read as far from the window's corner as the toolkit
tells it, in screen coordinates or, where it tells none (GTK 4), in window coordinates, whose
origin differs between toolkits, and moved by the window's corner on the screen.
  atspi_places.py APPLICATION WINDOW_X WINDOW_Y CONTROL...
CONTROL: ROLE:NAME, ROLE being a pyatspi role without ROLE_ (push_button:OK), NAME ending in
"*" for a name's start (radio_button:Custom color 1*); or "patch", kcolorchooser's color patch,
the one unnamed panel or frame beside its HTML field. Fails when a control is not found."""
import sys

import pyatspi

from atspi_tree import poll, walk

app_name, corner_x, corner_y = sys.argv[1], int(sys.argv[2]), int(sys.argv[3])
WINDOWS = (pyatspi.ROLE_DIALOG, pyatspi.ROLE_FRAME, pyatspi.ROLE_WINDOW)


def named(node, role, name):
    if node.getRole() != role:
        return False
    return node.name.startswith(name[:-1]) if name.endswith("*") else node.name == name


def find(app, control):
    if control == "patch":
        field = find(app, "text:HTML:")
        siblings = field.parent if field else []
        return next((node for node in siblings if not node.name
                     and node.getRole() in (pyatspi.ROLE_PANEL, pyatspi.ROLE_FRAME)), None)
    role, name = control.split(":", 1)
    role = getattr(pyatspi, "ROLE_" + role.upper())
    return next((node for node in walk(app) if named(node, role, name)), None)


def application():
    return next((app for app in pyatspi.Registry.getDesktop(0)
                 if app is not None and app.name == app_name), None)


app = poll(application, 20)
if app is None:
    sys.exit(f"atspi_places: {app_name} is not on the accessibility bus")
for control in sys.argv[4:]:
    node = poll(lambda: find(app, control))
    if node is None:
        sys.exit(f"atspi_places: {app_name} shows no {control}")
    # The window the control is in, which for a dialog is not the top of its tree: Qt puts a
    # dialog under the window it belongs to.
    window = node.parent
    while window.getRole() not in WINDOWS and window.parent is not None:
        window = window.parent
    box = node.queryComponent().getExtents(pyatspi.DESKTOP_COORDS)
    origin = window.queryComponent().getExtents(pyatspi.DESKTOP_COORDS)
    if (box.x, box.y) == (origin.x, origin.y):
        # No screen coordinates told (GTK 4): window coordinates, which GTK 4 tells.
        box = node.queryComponent().getExtents(pyatspi.WINDOW_COORDS)
        origin = window.queryComponent().getExtents(pyatspi.WINDOW_COORDS)
    print(corner_x + box.x - origin.x + box.width // 2,
          corner_y + box.y - origin.y + box.height // 2)
