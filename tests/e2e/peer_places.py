#!/usr/bin/python3

# SPDX-FileCopyrightText: 2026 The Tovrin team
#
# SPDX-License-Identifier: MIT

"""Prints where controls of another program's window are on the screen, "X Y" (the middle of
each) a line, found as a screen reader finds them, through AT-SPI: the peers' layouts differ
between releases (kcolorchooser 22.12 is a Qt 5 dialog, 25.04 a Qt 6 one; zenity 3.44 draws
with GTK 3, zenity 4 with GTK 4). Places are read in window coordinates, as far from the
window's own place as the toolkit counts it (GTK 4 tells no screen coordinates, Qt 5 counts a
dialog's window coordinates from the screen's corner), and moved by the window's corner on the
screen.
  peer_places.py APPLICATION WINDOW_X WINDOW_Y CONTROL...
CONTROL: ROLE:NAME, ROLE being a pyatspi role without ROLE_ (push_button:OK), NAME ending in
"*" for a name's start (radio_button:Custom color 1*); or "patch", kcolorchooser's color patch,
the one unnamed panel or frame beside its HTML field. Fails when a control is not found."""
import sys

import pyatspi

from atspi_tree import poll, walk

app_name, corner_x, corner_y = sys.argv[1], int(sys.argv[2]), int(sys.argv[3])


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
    sys.exit(f"peer_places: {app_name} is not on the accessibility bus")
for control in sys.argv[4:]:
    node = poll(lambda: find(app, control))
    if node is None:
        sys.exit(f"peer_places: {app_name} shows no {control}")
    window = node
    while window.parent is not None and window.parent.getRole() != pyatspi.ROLE_APPLICATION:
        window = window.parent
    box = node.queryComponent().getExtents(pyatspi.WINDOW_COORDS)
    origin = window.queryComponent().getExtents(pyatspi.WINDOW_COORDS)
    print(corner_x + box.x - origin.x + box.width // 2,
          corner_y + box.y - origin.y + box.height // 2)
