#!/usr/bin/python3
# SPDX-FileCopyrightText: 2026 The Tovrin team
#
# SPDX-License-Identifier: MIT

"""Prints what a screen reader reads in the open color dialog, one line each: "hex" and the
hex field's text, then "label" and each showing label's text (the status line among them).
With "where", prints instead the middle of the hex field on the screen: x and y."""
import sys

import pyatspi

from atspi_tree import APP, application, poll, text_of, walk


def dialog_of(app):
    return next((node for node in walk(app) if node.getRole() == pyatspi.ROLE_DIALOG), None)


app = poll(application, 20)
dialog = app and poll(lambda: dialog_of(app))
if dialog is None:
    sys.exit(f"FAIL: no dialog of {APP} on the accessibility bus")
for node in walk(dialog):
    showing = pyatspi.STATE_SHOWING in node.getState().getStates()
    if node.getRole() == pyatspi.ROLE_TEXT and node.name == "Hex" and sys.argv[1:] == ["where"]:
        box = node.queryComponent().getExtents(pyatspi.DESKTOP_COORDS)
        print(box.x + box.width // 2, box.y + box.height // 2)
    elif sys.argv[1:] == ["where"]:
        continue
    elif node.getRole() == pyatspi.ROLE_TEXT and node.name == "Hex":
        print("hex\t" + text_of(node))
    elif node.getRole() == pyatspi.ROLE_LABEL and showing and node.name:
        print("label\t" + node.name)
